/*
 * Turns a format and its arguments into the Error that fail and require throw.
 */
#include "base/error.h"

namespace pemo {

void failWith(fmt::string_view format, fmt::format_args args) {
  throw Error(fmt::vformat(format, args));
}

}  // namespace pemo
