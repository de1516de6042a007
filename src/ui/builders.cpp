/*
 * Builds widgets in code and returns them to the caller, or acts on nodes that exist already. The
 * three grid builders share one path: they reject an empty list or a zero line length, let the
 * first cell make the view, measure the cells and then pass them one by one to `place`, which
 * moves them into their parent. Measuring must therefore come before moving.
 */
#include "ui/builders.h"

#include "engine/clips/clip_player.h"
#include "engine/layout/layout_loader.h"
#include "engine/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/page_view.h"
#include "services/config/public_data.h"

namespace pemo::CommonFunc {
namespace {

// Rounds up, so a partly filled last line counts: 7 cells at 3 per line give (7 + 2) / 3 = 3. The
// callers rule out a `perLine` of 0.
std::size_t linesFor(std::size_t cells, std::size_t perLine) {
  return (cells + perLine - 1) / perLine;
}

/// The room that each cell of a grid takes, which the first one decides.
Size boxOf(const Cells& cells, float extraWidth, float extraHeight) {
  const Widget& first = *cells.front();
  return {first.size().width * first.scale().x + extraWidth,
          first.size().height * first.scale().x + extraHeight};
}

// Hands the cell over to `parent` and leaves a null pointer at `index`, so its size must be read
// before this call.
void place(Node& parent, Cells& cells, std::size_t index, Vec2 centre, const CellGrid& grid) {
  Widget& cell = parent.addChild(std::move(cells[index]));
  cell.setTouchable(true).setAnchor(kCentre).setPosition(centre).setTag(
      static_cast<int>(index + 1));
  if (!grid.onClick) return;
  // The closure takes a copy of the handler, because `grid` is only a reference to the caller's
  // object and a click comes later.
  cell.onClick([&cell, onClick = grid.onClick] { onClick(cell); }, Widget::PressEffect::off);
}

/// One column, in which each cell takes its own height.
void fillColumn(ScrollView& view, Cells& cells, const CellGrid& grid) {
  float total = 0;
  for (const auto& cell : cells) total += cell->size().height + grid.gapAlong;
  // The content is at least the view's height less 1, so a short list still starts at the top. In
  // a lower view, heights 100 and 60 with a gap of 10 give 180: the first box spans 70 to 180, the
  // second 0 to 70.
  float top = std::max(total, view.size().height - 1);
  view.setContentSize({view.size().width, top});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Size box{cells[i]->size().width, cells[i]->size().height + grid.gapAlong};
    top -= box.height;
    place(view.content(), cells, i, Vec2{grid.margin, top} + box.centre(), grid);
  }
}

void fillRows(ScrollView& view, Cells& cells, const CellGrid& grid) {
  const Size box = boxOf(cells, grid.gapAcross, grid.gapAlong);
  const float top =
      std::max(box.height * linesFor(cells.size(), grid.perLine), view.size().height - 1);
  view.setContentSize({view.size().width, top});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Rows go down from the top, hence the negative y. With 3 per line, index 4 gets slot (1.5,
    // -1.5), the middle of the second column in the second row.
    const Vec2 slot(i % grid.perLine + 0.5f, -(i / grid.perLine + 0.5f));
    place(view.content(), cells, i, Vec2{grid.margin, top} + box.at(slot), grid);
  }
}

}  // namespace

std::unique_ptr<ScrollView> getScrollView(Size size, Cells cells, const CellGrid& grid) {
  if (cells.empty() || grid.perLine == 0) return nullptr;
  auto view = cells.front()->make<ScrollView>(size);
  view->setBounce(false);
  grid.perLine == 1 ? fillColumn(*view, cells, grid) : fillRows(*view, cells, grid);
  return view;
}

std::unique_ptr<ScrollView> getScrollViewHorizontal(Size size, Cells cells, const CellGrid& grid) {
  if (cells.empty() || grid.perLine == 0) return nullptr;
  auto view = cells.front()->make<ScrollView>(size, ScrollView::Direction::horizontal);
  view->setScrollBarEnabled(false);
  const Size box = boxOf(cells, grid.gapAlong, grid.gapAcross);
  // Here `perLine` limits the rows, and filling goes along them: 7 cells in 2 rows make 4 columns,
  // so index 5 lands in the second column of the second row.
  const std::size_t columns = linesFor(cells.size(), grid.perLine);
  view->setContentSize({std::max(box.width * columns, size.width), size.height});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Vec2 slot(i % columns + 0.5f, -(i / columns + 0.5f));
    place(view->content(), cells, i, Vec2{0, size.height - grid.margin} + box.at(slot), grid);
  }
  return view;
}

std::unique_ptr<PageView> getPageView(Size size, Cells cells, const CellGrid& grid,
                                      std::size_t rows, std::function<void(std::size_t)> onPage) {
  if (cells.empty() || grid.perLine == 0 || rows == 0) return nullptr;
  auto view = cells.front()->make<PageView>(size);
  view->onPageTurned(std::move(onPage));
  const std::size_t perPage = grid.perLine == 1 || rows == 1 ? 1 : grid.perLine * rows;
  const Size box = boxOf(cells, grid.gapAcross, grid.gapAlong);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % perPage == 0) view->pushItem(view->make<Panel>(size));
    // A full page holds a multiple of `perLine` cells, so the column needs no page offset. With 3
    // columns and 2 rows, index 7 is on page 1 at slot (1.5, -0.5).
    const Vec2 slot(i % grid.perLine + 0.5f, -(i % perPage / grid.perLine + 0.5f));
    const Vec2 centre =
        perPage == 1 ? size.centre() : Vec2{grid.margin, size.height} + box.at(slot);
    place(view->item(i / perPage), cells, i, centre, grid);
  }
  return view;
}

std::unique_ptr<EditBox> getEditBox(const Node& panel, const EditBoxLook& look) {
  auto box = panel.make<EditBox>(panel.size(), look.background);
  box->setTextStyle({.size = look.fontSize, .color = look.color}).setMaxLength(look.maxLength);
  box->setPlaceholder(look.placeholder)
      .setPlaceholderColor(look.placeholderColor)
      .setPlaceholderFontSize(look.placeholderSize);
  return box;
}

std::unique_ptr<EditBox> getPwdEditBox(const Node& panel, const EditBoxLook& look) {
  auto box = getEditBox(panel, look);
  box->setPassword(true);
  return box;
}

void addShadow(Node& node, const Trail& trail) {
  constexpr float kFadeSeconds = 0.5f;
  node.startTimer("shadow", trail.interval,
                  [&node, trail, left = trail.seconds](float elapsed) mutable {
                    // The time is used up before the test: 1 second in steps of 0.25 leaves four
                    // images, since a remainder of exactly 0 still passes, and the fifth tick
                    // stops. Without a parent there is nowhere to put an image.
                    if ((left -= elapsed) < 0 || !node.parent()) return Tick::stop;
                    Node& image = node.parent()->addChild(node.clone(), node.zOrder() - 1);
                    image.setName("").setTint(trail.color).setOpacity(trail.opacity);
                    image.runAction(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
                    return Tick::again;
                  });
}

void setWidgetTouchEnable(const Node& parent, bool enabled) {
  for (Node* child : parent.children()) {
    // Only direct children are reached, and those that are not widgets are skipped.
    if (auto* widget = dynamic_cast<Widget*>(child)) widget->setEnabled(enabled);
  }
}

std::unique_ptr<Node> createWidgetByName(Stage& stage, std::string_view path) {
  return path.ends_with(".layout") || path.ends_with(".json") ? stage.layouts().load(path)
                                                              : nullptr;
}

std::unique_ptr<ClipPlayer> createArmature(Stage& stage, std::string_view name, float scale) {
  auto player = std::make_unique<ClipPlayer>(
      stage, fmt::format("res/{}{}{}", RES_ANI, name, name.ends_with(".json") ? "" : ".json"));
  player->setScale(scale);
  return player;
}

void setImgTexture(Sprite& image, std::string_view name, bool isFrame) {
  // This holds for frames too: "coin" is looked up as the frame "coin.png".
  const std::string picture = fmt::format("{}{}", name, name.ends_with(".png") ? "" : ".png");
  isFrame ? image.setFrame(picture) : image.setPicture(picture);
}

std::unique_ptr<Sprite> getScaleBg(Stage& stage, std::string_view picture) {
  auto sprite = std::make_unique<Sprite>(stage, picture);
  sprite->setAnchor({0, 0}).fillScreen();
  return sprite;
}

}  // namespace pemo::CommonFunc
