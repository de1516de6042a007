#include "games/zorav/pages.h"

#include "rules/zorav/board.h"
#include "ui/animation/ani.h"
#include "ui/frame_cover.h"

namespace pemo::zorav {
namespace {

/// Pops `body` in, and has the close button pop it out and remove the page.
void popUp(GameCOM& page, Node& body) {
  Ani::playPopInDialogEx(body.hide());
  page.onClick("closeBtn", [&] {
    page.node<Widget>("closeBtn").setTouchable(false);
    Ani::playPopOutDialog(body, [&page] { page.remove(); });
  });
}

}  // namespace

void UIRule::onCreate() {
  loadLayout("layout/LayerRule");
  for (int icon = 1; icon <= kPayingSymbols; ++icon) {
    for (int count = kShortestRun; count <= kColumns; ++count) {
      setText(fmt::format("Text_pay_{}_{}", icon, count),
              std::to_string(getLineTimes(icon, count)));
    }
  }
  // The page is turned, and its list goes to its edges. The layout may have spread the page over a
  // frame's bars already, so the list is placed anew before the page is spread again.
  const Size screen = getScene().getRoot().size();
  const Size page{screen.height, screen.width};
  Node& panel = node("Panel_help").setSize(page);
  Node& list = node("ScrollView_help").setSize(page).setPosition({0, 0});
  spreadOverFrame(panel);
  // The title's band and the fade run from edge to edge of the spread page, bars included.
  const float across = panel.size().width;
  const float bottom = list.position().y;
  Node& title = node("Image_title");
  title.setSize({across, title.size().height}).setPosition({across / 2, bottom + page.height});
  Node& fade = node("Image_fade");
  fade.setSize({across, fade.size().height}).setPosition({across / 2, bottom});
  popUp(*this, panel);
}

void UISetting::onCreate() {
  loadLayout("layout/LayerSetting");
  fillIn();
  popUp(*this, node("bg"));
}

}  // namespace pemo::zorav
