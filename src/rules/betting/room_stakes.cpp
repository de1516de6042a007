/*
 * Looks up steps by number: of three steps, number 3 is element 2, and 0 or 4 throws.
 */
#include "rules/betting/room_stakes.h"

#include "base/error.h"

namespace pemo {

bool hasStep(std::span<const std::int64_t> steps, int index) {
  return index >= 1 && index <= std::ssize(steps);
}

std::int64_t stepAt(std::span<const std::int64_t> steps, int index) {
  require(hasStep(steps, index), "index:{}", index);
  return steps[index - 1];
}

}  // namespace pemo
