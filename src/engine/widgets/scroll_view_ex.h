#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/scroll_view.h"

namespace pemo::ScrollViewEx {

struct Grid {
  std::size_t columns = 1;
  /// From the content's top left corner. The first row stands one row's spacing below it.
  Vec2 start;
  Size spacing;
};

/// Replaces the content of a vertical view by `count` cells in a grid, row by row, and makes it
/// tall enough for them.
void create(ScrollView& view, std::size_t count, const Grid& grid,
            const std::function<std::unique_ptr<Node>(std::size_t index)>& makeCell);

}  // namespace pemo::ScrollViewEx
