#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace pemo {

class ClipPlayer;
class EditBox;
class PageView;
class ScrollView;
class Sprite;
class Widget;

/// Widgets that are built in code, for what a layout cannot know beforehand.
namespace CommonFunc {

using Cells = std::vector<std::unique_ptr<Widget>>;

struct CellGrid {
  std::size_t perLine = 1;
  float margin = 0;  ///< Before the first cell of a line.
  float gapAcross = 0;
  float gapAlong = 0;  ///< In the direction of scrolling.
  /// Gets the cell, whose tag is its number in the list, from 1.
  std::function<void(Widget&)> onClick;
};

/// Rows of cells that scroll up and down. Null without cells.
std::unique_ptr<ScrollView> getScrollView(Size view, Cells cells, const CellGrid& grid);
/// The same on its side. The cells still count along the rows.
std::unique_ptr<ScrollView> getScrollViewHorizontal(Size view, Cells cells, const CellGrid& grid);
/// Pages of `grid.perLine` columns and `rows` rows; one cell to a page if either is 1.
std::unique_ptr<PageView> getPageView(Size page, Cells cells, const CellGrid& grid,
                                      std::size_t rows,
                                      std::function<void(std::size_t page)> onPage = {});

struct EditBoxLook {
  std::string_view background;
  float fontSize = 30;
  Color color = kWhite;
  std::size_t maxLength = 0;
  std::string_view placeholder;
  Color placeholderColor = kWhite;
  float placeholderSize = 30;
};

/// A single-line box of the panel's size, not yet added to it.
std::unique_ptr<EditBox> getEditBox(const Node& panel, const EditBoxLook& look);
std::unique_ptr<EditBox> getPwdEditBox(const Node& panel, const EditBoxLook& look);

struct Trail {
  float seconds = 1;
  int opacity = Node::kOpaque;
  float interval = 0;
  Color color{255, 0, 100};
};

/// Leaves fading afterimages behind a moving node.
void addShadow(Node& node, const Trail& trail);
/// Enables or disables the widgets among the node's children.
void setWidgetTouchEnable(const Node& parent, bool enabled);
/// The layout of a ".layout" or ".json" path; null for any other.
std::unique_ptr<Node> createWidgetByName(Stage& stage, std::string_view path);
std::unique_ptr<ClipPlayer> createArmature(Stage& stage, std::string_view name, float scale = 1);
/// A picture file, or the frame of a sheet. ".png" is appended to a name that lacks it.
void setImgTexture(Sprite& image, std::string_view name, bool isFrame = false);
/// The picture stretched over the whole screen.
std::unique_ptr<Sprite> getScaleBg(Stage& stage, std::string_view picture);

}  // namespace CommonFunc
}  // namespace pemo
