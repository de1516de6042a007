#include <map>
#include <set>

#include "base/string_ex.h"
#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "sandbox/features/hall.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

constexpr std::string_view kHall = "layer_hall_main";

/// Buttons that the walk leaves alone: they leave the hall for good, or belong to the rooms and
/// the games, which journeys of their own play.
const std::set<std::string, std::less<>> kLeaveAlone = {
    "Button_logout", "Button_switch", "Button_exit", "Panel_game", "Image_game", "Button_game"};

bool isCloser(std::string_view name) {
  const std::string lower = StringEx::lower(name);
  return lower.find("close") != std::string::npos || lower == "btn_back" ||
         lower == "button_back" || lower == "button_return";
}

/// The widgets below `node` that a finger can press, in drawing order.
void pressable(Node& node, std::vector<Widget*>& found) {
  if (!node.isVisible()) return;
  auto* widget = dynamic_cast<Widget*>(&node);
  if (widget && !widget->isEnabled()) return;
  if (widget && widget->isTouchable()) found.push_back(widget);
  for (const auto& child : node.childList()) pressable(*child, found);
}

/// What a tap led to.
struct Outcome {
  std::string screen;  ///< The layer name of the screen that it opened.
  std::string toast;
  std::string tip;
  std::string call;  ///< What it asked of the phone, such as a web view.
  bool leftScreen = false;
};

class EveryWayIn : public WorldTest {
 protected:
  UIMgr& ui() { return context().ui; }
  UIBase* top() { return ui().getCurLayer(); }
  std::string topName() { return top() ? top()->layerName() : ""; }
  int nodes() { return app().stage.nodeCount(); }

  void enterAsGuest() {
    toLogin();
    tap("layer_login_main/Button_1");
    until([this] { return ui().getCurScene().name() == SceneHall; }, 10, "the hall");
    closeGreetings();
  }

  void enterAs(std::string_view name, std::string_view password) {
    signIn(name, password);
    closeGreetings();
  }

  void closeGreetings() {
    settle();
    while (top() && topName() != kHall) ui().closeLayer(uiac::none);
    while (!tip().empty()) confirmTip();
    // The marquee's nodes come and go by themselves.
    context().notice.close();
    quiet();
  }

  /// Lets toasts fly off and animations end, so that only what stays is counted.
  void quiet() {
    step(2);
    context().notice.close();
  }

  /// The names of what a finger can press on the top screen, once each, closers left out.
  std::vector<std::string> buttonsOfTop(bool withClosers = false) {
    if (!top()) return {};
    std::vector<Widget*> found;
    pressable(*top(), found);
    std::vector<std::string> names;
    for (Widget* widget : found) {
      const std::string& name = widget->name();
      // A panel that holds buttons is pressed through them.
      std::vector<Widget*> inside;
      for (const auto& child : widget->childList()) pressable(*child, inside);
      if (!inside.empty()) continue;
      if (name.empty() || kLeaveAlone.contains(name) || name.starts_with("room_") ||
          dynamic_cast<ScrollView*>(widget) || (!withClosers && isCloser(name)))
        continue;
      if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
  }

  Widget* findOnTop(std::string_view name) {
    if (!top()) return nullptr;
    std::vector<Widget*> found;
    pressable(*top(), found);
    const auto match = std::ranges::find(found, name, &Widget::name);
    return match == found.end() ? nullptr : *match;
  }

  bool press(std::string_view name) {
    Widget* widget = findOnTop(name);
    if (!widget) return false;
    driver().tapAt(widget->toWorld(widget->getMidPos()));
    settle();
    return true;
  }

  /// Closes what stands above the screen `below` through its close button; what has none is
  /// closed by hand and noted.
  void closeDownTo(const Weak<UIBase>& below) {
    for (int round = 0; top() && top() != below.get() && round < 6; ++round) {
      while (!tip().empty()) confirmTip();
      UIBase* shown = top();
      const std::string name = shown->layerName();
      const auto buttons = buttonsOfTop(true);
      const auto closer = std::ranges::find_if(buttons, [&](const std::string& button) {
        return isCloser(button) || closers[name].contains(button);
      });
      if (closer != buttons.end()) press(*closer);
      if (top() == shown) {
        noCloseButton.insert(name);
        ui().close(*shown, uiac::none);
        settle();
      }
    }
  }

  /// Taps `button` of the top screen and brings the player back to it.
  Outcome follow(std::string_view button) {
    const Weak<UIBase> from = top();
    const std::size_t calls = phone.calls.size();
    Outcome outcome;
    if (!press(button)) return outcome;
    if (!from) {
      outcome.leftScreen = true;
    } else if (top() != from.get() && ui().getLayerByName(from->layerName())) {
      outcome.screen = topName();
      closeDownTo(from);
    } else if (top() != from.get()) {
      outcome.leftScreen = true;
    }
    outcome.toast = toast();
    if (!tip().empty()) outcome.tip = confirmTip();
    if (phone.calls.size() > calls) outcome.call = phone.calls.back();
    return outcome;
  }

  /// Taps `button` and checks that nothing is left once the player is back. The first visit may
  /// keep what stays for good, so a second one must add nothing.
  Outcome followCleanly(std::string_view button, const std::string& where) {
    quiet();
    const int before = nodes();
    Outcome outcome = follow(button);
    if (outcome.leftScreen) return outcome;
    quiet();
    if (nodes() != before && !outcome.screen.empty()) {
      const int kept = nodes();
      follow(button);
      quiet();
      EXPECT_LE(nodes(), kept) << where << " > " << button << " leaves nodes behind";
    }
    seen.push_back({where, std::string(button), outcome});
    return outcome;
  }

  /// Every button of the hall, and every button of each screen that one opens.
  void walkTheHall() {
    for (const std::string& button : buttonsOfTop()) {
      const Outcome outcome = followCleanly(button, std::string(kHall));
      if (!outcome.screen.empty()) walkScreen(button, outcome.screen);
      ASSERT_EQ(topName(), kHall) << "after " << button;
    }
  }

  void walkScreen(std::string_view hallButton, const std::string& screen) {
    const auto reopen = [&] {
      if (topName() == kHall) press(hallButton);
    };
    reopen();
    if (topName() != screen) return;
    const Weak<UIBase> hall = ui().getLayerByName(kHall);
    constexpr std::size_t kButtonsAtMost = 40;
    const auto buttons = buttonsOfTop();
    for (std::size_t index = 0; index < std::min(buttons.size(), kButtonsAtMost); ++index) {
      if (topName() != screen) reopen();
      if (topName() != screen) break;
      const Outcome outcome = followCleanly(buttons[index], screen);
      if (outcome.leftScreen) closers[screen].insert(buttons[index]);
    }
    closeDownTo(hall);
    while (!tip().empty()) confirmTip();
  }

  struct Visit {
    std::string where;
    std::string button;
    Outcome outcome;
  };
  const Outcome* outcomeOf(std::string_view where, std::string_view button) {
    const auto visit = std::ranges::find_if(
        seen, [&](const Visit& v) { return v.where == where && v.button == button; });
    return visit == seen.end() ? nullptr : &visit->outcome;
  }
  std::set<std::string> screensSeen() {
    std::set<std::string> screens;
    for (const Visit& visit : seen) {
      if (!visit.outcome.screen.empty()) screens.insert(visit.outcome.screen);
    }
    return screens;
  }

  /// The hall's buttons that must show the player something; the game tiles and arrows may not.
  void expectEveryHallButtonAnswers() {
    for (const Visit& visit : seen) {
      if (visit.where != kHall || visit.button.starts_with("game_") ||
          std::set<std::string_view>{"cover", "Button_jt_right", "Button_jt_left", "head_kuang"}
              .contains(visit.button))
        continue;
      const Outcome& outcome = visit.outcome;
      EXPECT_TRUE(!outcome.screen.empty() || !outcome.toast.empty() || !outcome.tip.empty() ||
                  !outcome.call.empty())
          << visit.button << " opens nothing and shows nothing";
    }
    for (const std::string& screen : noCloseButton) {
      EXPECT_TRUE(closers.contains(screen)) << screen << " has no way to close";
    }
  }

  std::vector<Visit> seen;
  std::map<std::string, std::set<std::string>> closers;  ///< The buttons that close a screen.
  std::set<std::string> noCloseButton;
};

TEST_F(EveryWayIn, TheReadyAccount) {
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  enterAs(sandbox::Accounts::kReadyName, sandbox::Accounts::kReadyPassword);
  walkTheHall();
  expectEveryHallButtonAnswers();
}

TEST_F(EveryWayIn, AGuest) {
  enterAsGuest();
  walkTheHall();
  expectEveryHallButtonAnswers();
}

TEST_F(EveryWayIn, TheAgent) {
  enterAs(sandbox::Accounts::kAgentName, sandbox::Accounts::kReadyPassword);
  walkTheHall();
  expectEveryHallButtonAnswers();
}

}  // namespace
}  // namespace pemo
