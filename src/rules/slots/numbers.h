#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace pemo {

class RandomSource;

/// The symbols or positions 1 to `last`, ascending, without those in `except`.
std::vector<int> numbersUpTo(int last, std::span<const int> except = {});

/// The same in random order.
std::vector<int> shuffledUpTo(RandomSource& random, int last, std::span<const int> except = {});

/// `count` lists of the symbols 1 to `last`, each in a random order of its own.
std::vector<std::vector<int>> shuffledGroups(RandomSource& random, std::size_t count, int last);

}  // namespace pemo
