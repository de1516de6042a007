#include "games/zorav/pages.h"

#include "rules/zorav/board.h"
#include "ui/ui_action.h"

namespace pemo::zorav {
namespace {

/// Pops `body` in, and has the close button pop it out and remove the page.
void popUp(GameCOM& page, Node& body) {
  body.setScale(kPopStartScale).runAction(getUIActionByType(uiac::ac1));
  page.onClick("closeBtn", [&] {
    page.node<Widget>("closeBtn").setTouchable(false);
    body.runAction(act::sequence({act::scaleTo(0.1f, 1.2f),
                                  act::spawn({act::scaleTo(0.25f, 0), act::fadeOut(0.25f)}),
                                  act::call([&page] { page.remove(); })}));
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
