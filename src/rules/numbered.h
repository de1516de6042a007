#pragma once

#include <array>
#include <cstddef>

#include "base/error.h"

namespace pemo {

/// A table whose rows are named by an id or an enumerator that counts from 1: icons, lines, pools.
template <class Row, std::size_t kSize, class Id = int>
struct Numbered {
  std::array<Row, kSize> rows;

  static constexpr int size() { return kSize; }
  static constexpr bool contains(Id id) {
    return static_cast<int>(id) >= 1 && static_cast<int>(id) <= size();
  }

  /// Fails when there is no such row.
  constexpr const Row& operator[](Id id) const {
    if (!contains(id)) fail("index:{}", static_cast<int>(id));
    return rows[static_cast<int>(id) - 1];
  }

  constexpr auto begin() const { return rows.begin(); }
  constexpr auto end() const { return rows.end(); }
};

}  // namespace pemo
