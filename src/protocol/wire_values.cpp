/*
 * Narrows 64-bit amounts for 32-bit fields, refusing 2,147,483,648 rather than letting it wrap.
 */
#include "protocol/wire_values.h"

#include "base/error.h"

namespace pemo {

std::int32_t toWireInt(std::int64_t amount) {
  require(fitsWireInt(amount), "{} does not fit a 32-bit field", amount);
  return static_cast<std::int32_t>(amount);
}

}  // namespace pemo
