#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/random_source.h"

/// Operations on containers that the standard library lacks or does differently.
namespace pemo::TableEx {

/// Copies the entries of `from` into `into`. Unlike `std::map::merge`, it overwrites equal keys.
template <class Map>
Map& merge(Map& into, const Map& from) {
  for (const auto& [key, value] : from) into.insert_or_assign(key, value);
  return into;
}

/// Takes out the first item that passes, and only that one.
template <class T, class Test>
std::optional<T> removeCondition(std::vector<T>& items, Test test) {
  const auto found = std::ranges::find_if(items, test);
  if (found == items.end()) return std::nullopt;
  T item = std::move(*found);
  items.erase(found);
  return item;
}

/// Groups of `size` items; the last may be shorter.
template <class T>
std::vector<std::vector<T>> split(const std::vector<T>& items, int size) {
  require(size > 0, "len:{}", size);
  std::vector<std::vector<T>> groups;
  for (const T& item : items) {
    if (groups.empty() || std::ssize(groups.back()) == size) groups.emplace_back();
    groups.back().push_back(item);
  }
  return groups;
}

/// Swaps each item with any item of the whole list. Not uniform: `RandomSource::shuffle` is.
template <class T>
void random(std::vector<T>& items, RandomSource& source) {
  const int last = static_cast<int>(items.size()) - 1;
  for (T& item : items) std::swap(item, items[source.between(0, last)]);
}

/// One less-than rule out of several: the first that tells two values apart decides.
template <class... Rules>
auto MakeSortRule(Rules... rules) {
  return [=](const auto& a, const auto& b) {
    bool less = false;
    (void)(... || ((less = rules(a, b)) || rules(b, a)));
    return less;
  };
}

}  // namespace pemo::TableEx
