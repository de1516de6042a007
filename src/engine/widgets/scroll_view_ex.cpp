#include "engine/widgets/scroll_view_ex.h"

#include <algorithm>

#include "base/error.h"

namespace pemo::ScrollViewEx {

void create(ScrollView& view, std::size_t count, const Grid& grid,
            const std::function<std::unique_ptr<Node>(std::size_t index)>& makeCell) {
  require(grid.columns > 0, "a grid needs a column");
  Node& content = view.content();
  content.removeAllChildren();
  float height = view.size().height;
  for (std::size_t index = 0; index < count; ++index) {
    const auto column = static_cast<float>(index % grid.columns);
    const std::size_t row = index / grid.columns + 1;
    Node& cell = content.addChild(makeCell(index));
    cell.setFollow({}).setPosition(grid.start +
                                   grid.spacing.at({column, -static_cast<float>(row)}));
    height = std::max(height, -cell.boundingBox().y);
  }
  view.setContentSize({view.size().width, height});
  for (const auto& cell : content.childList()) cell->setY(cell->position().y + height);
}

}  // namespace pemo::ScrollViewEx
