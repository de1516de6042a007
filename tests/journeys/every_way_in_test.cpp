#include <map>
#include <set>

#include "base/string_ex.h"
#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "protocol/records/bag.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/christmas.h"
#include "protocol/records/hall.h"
#include "protocol/records/red_packet.h"
#include "protocol/records/share_lottery.h"
#include "protocol/records/welfare.h"
#include "sandbox/features/hall.h"
#include "sandbox/features/red_packets.h"
#include "sandbox/features/share_lottery.h"
#include "sandbox/features/welfare.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

constexpr std::string_view kHall = "layer_hall_main";
constexpr std::string_view kNotOpen = "该功能暂未开放!";

/// Buttons that the walk leaves alone: the logout leaves the hall for good, and the rooms lead
/// into the games, which journeys of their own play.
bool leavesTheHall(std::string_view screen, std::string_view button) {
  return (screen == "layer_hall_setting" && button == "Button_logout") ||
         button.starts_with("room_");
}

/// Hall buttons that may show nothing more than they do: the tiles of games still to come, the
/// list's arrows, and the frame around the head, which the head's own button covers.
const std::set<std::string, std::less<>> kQuietInTheHall = {"cover", "Button_jt_right",
                                                            "Button_jt_left", "head_kuang"};

bool isCloser(std::string_view name) {
  const std::string lower = StringEx::lower(name);
  return lower.find("close") != std::string::npos || lower.find("dismiss") != std::string::npos ||
         lower == "btn_back" || lower == "button_back" || lower == "button_return";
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
  /// The layers that the walk looks at: the hall's, or those that outlast scenes.
  LayerMgr& layers() { return global ? static_cast<LayerMgr&>(context().globalUi) : ui(); }
  UIBase* top() { return layers().getCurLayer(); }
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
      if (name.empty() || leavesTheHall(top()->layerName(), name) ||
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
    closeCatchGame();
    scrollIntoView(name);
    Widget* widget = findOnTop(name);
    if (!widget) return false;
    driver().tapAt(widget->toWorld(widget->getMidPos()));
    settle();
    return true;
  }

  /// The event starts a catch game now and then, over whatever the player sees, and once it
  /// plays it takes every touch. Outside the walk of pushed screens, the walk closes it as a
  /// player would.
  void closeCatchGame() {
    constexpr std::string_view kCatchGame = "layer_christmasYearGet2";
    if (global || !context().globalUi.getLayerByName(kCatchGame)) return;
    driver().tap(std::string(kCatchGame) + "/closeBtn");
    settle();
  }

  /// Drags the list that holds `name` until the button's centre is inside it.
  void scrollIntoView(std::string_view name) {
    for (int drag = 0; drag < 4; ++drag) {
      Widget* widget = findOnTop(name);
      ScrollView* list = nullptr;
      for (Node* up = widget; up && !list; up = up->parent()) list = dynamic_cast<ScrollView*>(up);
      if (!list) return;
      const Vec2 centre = widget->toWorld(widget->getMidPos());
      const Vec2 low = list->toWorld({0, 0});
      const Vec2 high = list->toWorld({list->size().width, list->size().height});
      if (list->isVertical() && centre.y >= low.y && centre.y <= high.y) return;
      if (!list->isVertical() && centre.x >= low.x && centre.x <= high.x) return;
      const Vec2 room = (high - low) / 2;
      driver().drag(list->name(), list->isVertical()
                                      ? Vec2{0, centre.y < low.y ? room.y : -room.y}
                                      : Vec2{centre.x < low.x ? room.x : -room.x, 0});
      settle();
    }
  }

  /// Closes what stands above the screen `below` through its close button; what has none is
  /// closed by hand and noted.
  void closeDownTo(const Weak<UIBase>& below) {
    for (int round = 0; top() && top() != below.get() && round < 6; ++round) {
      while (!tip().empty()) confirmTip();
      const Weak<UIBase> shown = top();
      const std::string name = shown->layerName();
      // A closer may be covered or held for a moment: by a wait, a hint with a button of its
      // own, or a wheel that spins.
      for (int pass = 0; pass < 5 && top() == shown.get(); ++pass) {
        for (const std::string& button : buttonsOfTop(true)) {
          if (!isCloser(button) && !closesScreen(name, button)) continue;
          press(button);
          // Some take a moment to show that they are done.
          for (int wait = 0; wait < 5 && top() == shown.get(); ++wait) step(0.3);
          if (top() != shown.get()) break;
        }
        if (top() == shown.get()) step(1);
      }
      if (shown && top() == shown.get()) {
        noCloseButton.insert(name);
        layers().close(*shown, uiac::none);
        settle();
      }
    }
  }

  /// Whether `button` closes the screen, by what the walk has seen or by its look.
  bool closesScreen(const std::string& screen, std::string_view button) {
    // Screens whose close button is named like any other.
    static const std::set<std::string, std::less<>> kClosedByButton1 = {
        "layer_hall_customer_service", "layer_hall_upgrade_account", "layer_hall_phone_bind",
        "layer_hall_complain"};
    if (button == "Button_1" && kClosedByButton1.contains(screen)) return true;
    const auto learned = closers.find(screen);
    return learned != closers.end() && learned->second.contains(std::string(button));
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
      // Each button on a fresh screen, so that none hides behind what the one before showed.
      if (index > 0) {
        closeDownTo(hall);
        while (!tip().empty()) confirmTip();
        reopen();
      }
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
  /// Where a button of the hall led; empty if it was not there to tap.
  std::string ledTo(std::string_view button) {
    const auto visit = std::ranges::find_if(
        seen, [&](const Visit& v) { return v.where == kHall && v.button == button; });
    return visit == seen.end() ? "" : visit->outcome.screen;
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
          kQuietInTheHall.contains(visit.button))
        continue;
      const Outcome& outcome = visit.outcome;
      EXPECT_TRUE(!outcome.screen.empty() || !outcome.toast.empty() || !outcome.tip.empty() ||
                  !outcome.call.empty())
          << visit.button << " opens nothing and shows nothing";
    }
    EXPECT_THAT(noCloseButton, testing::IsEmpty()) << "screens that did not close";
  }

  /// The layer name of the screen registered as `name`, or empty when there is none.
  std::string layerNameOf(std::string_view name) {
    if (!ui().registry().entries().contains(name)) return "";
    return ui().registry().make(context(), name)->getWidgetName().name;
  }

  /// Sends `push`, checks that the screen registered as `name` opens (or that the player hears
  /// that it is not open), closes it and checks that nothing is left. Twice, for what a first
  /// visit keeps.
  template <class Push>
  void expectOpens(const Push& push, std::string_view name, bool outlastsScenes = false,
                   const std::function<void()>& playThrough = {}) {
    SCOPED_TRACE(name);
    global = outlastsScenes;
    const std::string expected = layerNameOf(name);
    int kept = 0;
    for (int visit = 0; visit < 2; ++visit) {
      quiet();
      const Weak<UIBase> below = top();
      server().push(push);
      settle();
      if (expected.empty()) {
        EXPECT_EQ(toast(), kNotOpen);
      } else {
        EXPECT_EQ(topName(), expected);
        if (playThrough) playThrough();
        closeDownTo(below);
      }
      EXPECT_EQ(top(), below.get());
      EXPECT_FALSE(noCloseButton.contains(expected)) << expected << " has no close button";
      quiet();
      if (visit == 1) EXPECT_LE(nodes(), kept) << name << " leaves nodes behind";
      kept = nodes();
    }
    global = false;
  }

  bool global = false;
  std::vector<Visit> seen;
  std::map<std::string, std::set<std::string>> closers;  ///< The buttons that close a screen.
  std::set<std::string> noCloseButton;
};

TEST_F(EveryWayIn, TheReadyAccount) {
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  enterAs(sandbox::Accounts::kReadyName, sandbox::Accounts::kReadyPassword);
  walkTheHall();
  expectEveryHallButtonAnswers();
  EXPECT_EQ(ledTo("btn_bank"), "layer_bank_main");
  EXPECT_EQ(ledTo("Button_christmasYear"), "layer_christmasYearMain2");
  EXPECT_EQ(ledTo("Button_fortunetree"), "layer_fortunetree_main");
  EXPECT_EQ(ledTo("btn_regist"), "");
}

TEST_F(EveryWayIn, AGuest) {
  enterAsGuest();
  walkTheHall();
  expectEveryHallButtonAnswers();
  EXPECT_EQ(ledTo("btn_bank"), "layer_guest_tips");
  EXPECT_EQ(ledTo("btn_regist"), "layer_reg_giveAwayCoins");
}

TEST_F(EveryWayIn, TheAgent) {
  enterAs(sandbox::Accounts::kAgentName, sandbox::Accounts::kReadyPassword);
  walkTheHall();
  expectEveryHallButtonAnswers();
  EXPECT_EQ(ledTo("btn_bank"), "layer_bank_main");
  for (const char* hidden : {"btn_shop", "btn_customer", "btn_homepage", "btn_rank"})
    EXPECT_EQ(ledTo(hidden), "") << hidden;
}

TEST_F(EveryWayIn, TheHubsButtonsOnEachOfItsTabs) {
  enterAsGuest();
  const Weak<UIBase> hall = top();
  constexpr std::string_view kHub = "layer_activity_main";
  for (int tab = 0; tab < 8; ++tab) {
    const std::string tabButton = fmt::format("switch_{}", tab);
    const auto openTab = [&] {
      closeDownTo(hall);
      press("btn_huodong");
      scrollIntoView(tabButton);
      press(tabButton);
    };
    openTab();
    ASSERT_EQ(topName(), kHub);
    for (const std::string& button : buttonsOfTop()) {
      if (button.starts_with("switch_")) continue;
      followCleanly(button, tabButton);
      openTab();
    }
  }
  closeDownTo(hall);
  EXPECT_THAT(noCloseButton, testing::IsEmpty());
  EXPECT_THAT(screensSeen(),
              testing::IsSupersetOf({"layer_reg_giveAwayCoins", "layer_activity_viptequan",
                                     "layer_hall_complain", "layer_bet_rebate", "layer_rank_lh",
                                     "layer_daySignIn", "layer_relieve", "layer_share"}));
}

TEST_F(EveryWayIn, TheGuidesButtonsOpenTheirScreensAndItGoesOnToItsEnd) {
  enterAsGuest();
  open("LayerGuide");
  for (int page = 0; page < 6 && topName() == "layer_guide"; ++page) {
    for (const std::string& button : buttonsOfTop()) {
      if (button != "btn_stip") followCleanly(button, "layer_guide");
    }
    ASSERT_EQ(topName(), "layer_guide");
    press("btn_stip");
    step(1);
  }
  EXPECT_EQ(topName(), kHall);
  EXPECT_THAT(screensSeen(), testing::IsSupersetOf(
                                 {"layer_reg_giveAwayCoins", "layer_shop", "layer_activity_main"}));
  EXPECT_EQ(server().received<set_newguidestate>().size(), 1u);
}

TEST_F(EveryWayIn, TheStartUpPopUpsFollowOneAnotherToTheSignIn) {
  auto& hall = sandbox.feature<sandbox::Hall>();
  hall.config.omm_state = 1;
  hall.config.omm_content = "今晚二十四点停服维护一小时";
  // A challenge card came while the player was away.
  server().replace<req_get_config>([&hall](sandbox::Connection& client, const req_get_config&) {
    client.send(notify_update_item{.id = 7, .count = 1});
    client.send(hall.config);
  });
  toLogin();
  tap("layer_login_main/Button_1");
  until([this] { return topName() == "layer_reg_giveAwayCoins"; }, 10, "the register pop-up");
  press("Button_close");
  untilVisible("layer_message_tips_hall");
  EXPECT_EQ(text("layer_message_tips_hall/Text_notice"), hall.config.omm_content);
  tap("layer_message_tips_hall/Button_1");
  until([this] { return topName() == "layer_backpack_get"; }, 2, "the new card");
  settle();
  EXPECT_TRUE(ui().getLayerByName("layer_activity_queen"));
  closeDownTo(ui().getLayerByName("layer_activity_queen"));
  ASSERT_EQ(topName(), "layer_activity_queen");
  press("btn_close");
  until([this] { return topName() == "layer_daySignIn"; }, 5, "the sign-in");
  closeDownTo(ui().getLayerByName(kHall));
  step(2);
  EXPECT_EQ(topName(), kHall);
  EXPECT_THAT(noCloseButton, testing::IsEmpty());
}

TEST_F(EveryWayIn, EachPushThatOpensAScreen) {
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  enterAs(sandbox::Accounts::kReadyName, sandbox::Accounts::kReadyPassword);
  // The top-up packet has no close: the player picks a packet and collects it.
  expectOpens(notify_fllm_amount{.reward = 88'000}, "LayerActivityFllmMain",
              /*outlastsScenes=*/false, [this] {
                sandbox::Welfare::grantPacket(account());
                press("packet_touch");
                step(2);
                press("CollectButton_2");
                until([this] { return topName() == "layer_activity_fllm_rusult"; }, 10,
                      "the packet's sum");
              });
  expectOpens(notify_get_manghe{}, "layer_SurpBlindBoxAct");
  expectOpens(notify_christmas_countdown{}, "LayerChristmasYearGet", /*outlastsScenes=*/true);
  expectOpens(notify_christmas_reward{.get_money = 50'000}, "LayerChristmasYearResult",
              /*outlastsScenes=*/true);
  EXPECT_EQ(topName(), kHall);

  // The draw of the round on show, while the share lottery is open.
  auto& lottery = sandbox.feature<sandbox::ShareLottery>();
  lottery.script.buyersAway = true;
  press("Button_snatch_treasure");
  const int round = lottery.roundOf(sandbox::ShareLottery::kFirstRoom);
  expectOpens(notify_yiyuan_broadcast_lottery{.round = round, .lucky_num = 7, .lucky_role_id = 1},
              "LayerBox");
  EXPECT_EQ(topName(), "layer_treasure");
}

TEST_F(EveryWayIn, TheRedPacketOffersItselfAfterAReconnect) {
  enterAs(sandbox::Accounts::kReadyName, sandbox::Accounts::kReadyPassword);
  sandbox.feature<sandbox::RedPackets>().offer(account());
  const Weak<UIBase> hall = top();
  server().dropConnections();
  const std::string packet = layerNameOf("layer_hall_redpack_msg");
  until([&] { return topName() == packet; }, 30, "the red packet");
  closeDownTo(hall);
  EXPECT_EQ(topName(), kHall);
}

}  // namespace
}  // namespace pemo
