#include "games/zorav/pages.h"

#include "rules/zorav/board.h"
#include "ui/animation/ani.h"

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
  // The page is turned, and its title and its list follow its edges.
  const Size screen = getScene().getRoot().size();
  popUp(*this, node("Panel_help").setSize({screen.height, screen.width}));
}

void UISetting::onCreate() {
  loadLayout("layout/LayerSetting");
  fillIn();
  popUp(*this, node("bg"));
}

}  // namespace pemo::zorav
