/*
 * Shows the rule pictures in a page view with left and right buttons and a page counter. One
 * template panel is cloned for each page, and a turn by button or by the page view itself leads to
 * `showPageNumber`, which keeps counter and buttons in step. Pages count from 1 here but from 0 in
 * the page view, so `getCurPage` adds one and `scrollToPage` takes it off.
 */
#include "games/framework/ui_game_rule.h"

#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "games/game_mgr.h"

namespace pemo {

void UIGameRule::onCreate() {
  loadOwnOrCommonLayout("LayerRule", "game_rule");
  offer("Button_Close", [this] { popOutAndRemove(); });
  if (optionalNode("PageView_Rule")) init();
}

void UIGameRule::init() {
  auto& pages = node<PageView>("PageView_Rule");
  pages.removeAllItems();
  for (int page = 1; page <= getMaxPage(); ++page) {
    auto cell = node("Panel_Cell").clone();
    auto& picture = cell->show().findNode<Sprite>("Image_Rule");
    picture.freeSize();
    picture.setPicture(getRulePic(page));
    pages.pushItem(std::move(cell));
  }
  pages.onPageTurned([this](std::size_t) { showPageNumber(getCurPage()); });
  onClick("Button_Left", [this] { turnBy(-1); });
  onClick("Button_Right", [this] { turnBy(1); });
  scrollToPage(1);
}

int UIGameRule::getCurPage() const {
  return static_cast<int>(node<PageView>("PageView_Rule").currentPage()) + 1;
}

void UIGameRule::scrollToPage(int page) const {
  showPageNumber(page);
  node<PageView>("PageView_Rule").scrollToPage(static_cast<std::size_t>(page - 1));
}

std::string UIGameRule::getRulePic(int page) const {
  return games().getGamePicPath(fmt::format("rule_{}.png", page));
}

void UIGameRule::turnBy(int pages) const {
  const int page = getCurPage() + pages;
  // From page 6 a step of 1 gives 7, which is dropped, so the pages do not wrap round.
  if (page >= 1 && page <= getMaxPage()) scrollToPage(page);
}

void UIGameRule::showPageNumber(int page) const {
  setText("Text_Page", fmt::format("{}/{}", page, getMaxPage()));
  node<Button>("Button_Left").setTouch(page != 1);
  node<Button>("Button_Right").setTouch(page != getMaxPage());
}

}  // namespace pemo
