/*
 * Builds lists of the numbers from 1 to a limit, in order or shuffled; the shuffled forms start
 * from the ordered list, so exclusions work the same way in both.
 */
#include "rules/slots/numbers.h"

#include <algorithm>

#include "base/random_source.h"

namespace pemo {

std::vector<int> numbersUpTo(int last, std::span<const int> except) {
  std::vector<int> numbers;
  // `last` must not be negative, since reserve would take it as a huge size; 0 gives an empty
  // list.
  numbers.reserve(last);
  for (int number = 1; number <= last; ++number) {
    if (std::ranges::find(except, number) == except.end()) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> shuffledUpTo(RandomSource& random, int last, std::span<const int> except) {
  std::vector<int> numbers = numbersUpTo(last, except);
  random.shuffle(numbers);
  return numbers;
}

std::vector<std::vector<int>> shuffledGroups(RandomSource& random, std::size_t count, int last) {
  std::vector<std::vector<int>> groups(count);
  for (std::vector<int>& group : groups) group = shuffledUpTo(random, last);
  return groups;
}

}  // namespace pemo
