/*
 * Runs a 28-day sign-in with a normal and a VIP track, both drawn by the same code from the
 * descriptions in kTracks. The list is requested once the entry animation is done; showData keeps
 * it in list_, and showDays and showPanel draw each track from it. Signing in and claiming an
 * extra reward each send a request, and a successful reply plays the coins and asks for the list
 * again. The amounts played come from the list_ held before that refresh.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "protocol/records/welfare.h"
#include "services/network/net_mgr.h"
#include "ui/boxes/boxes.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/coin_shower.h"
#include "ui/widgets/tab_strip.h"
#include "views/activity/sign_in/messages.h"
#include "views/activity/sign_in/screens.h"

namespace pemo {
namespace {

constexpr int kDays = 28;
// The bet counter shows once seven days are signed, so from the eighth sign-in on.
constexpr int kDaysWithoutBets = 7;
constexpr Color kVipTodayColor{70, 25, 128};

// The values of `sign_type`.
constexpr int kInformal = -1;
constexpr int kNormal = 0;
constexpr int kVip = 1;

// The states of today's sign-in and of an extra reward.
constexpr int kOpen = 0;
constexpr int kDone = 1;

/// One of the two ladders: where the layout and the server's list keep it.
struct Track {
  int signType;
  std::string_view content, grid, panel, dayButton;
  // Pointers to members: they name a field of the list, not a value, so applied to list_ they read
  // whatever reply came last.
  std::vector<sign_in_cfg> notify_sign_in_list::* days;
  std::array<int notify_sign_in_list::*, 2> extras;  ///< After 15 and after 28 days.
};

// Order matters: ownTrack uses kNormal and kVip as indexes into this array.
constexpr std::array kTracks{
    Track{kNormal,
          "content1",
          "Panel_2",
          "Panel_18",
          "Button_1",
          &notify_sign_in_list::sign_in_cfgs_0,
          {&notify_sign_in_list::extra_15day_reward_0, &notify_sign_in_list::extra_28day_reward_0}},
    Track{kVip,
          "content2",
          "Panel_2_0",
          "Panel_18_0",
          "Button_2",
          &notify_sign_in_list::sign_in_cfgs_1,
          {&notify_sign_in_list::extra_15day_reward_1, &notify_sign_in_list::extra_28day_reward_1}},
};

/// The 28-day sign-in. The server decides the track and every amount.
class LayerDaySignIn final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_daySignIn"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { dismiss(); });
    regEvent("ruleBtn", [this] {
      ui().pushOnTopLayer(shown_ == kNormal ? "layerZunxiangRule" : "layerZunxiangVipRule");
    });
    // Tabs count from 1 and sign types from 0, hence the shift. The strip must exist before
    // changeView runs, as that uses tabs_ unchecked.
    tabs_.emplace(*this, "selectBtn", 1, 2, [this](int tab) { changeView(tab - 1); });
    for (const Track& track : kTracks) {
      regEvent(button(track, "Button_38"), [this] { claim(0); });
      regEvent(button(track, "Button_38_0"), [this] { claim(1); });
      // The reference stays valid because kTracks lives as long as the program.
      regEvent(button(track, "Button_38_0_0"), [this, &track] { signIn(track); });
    }
    changeView(kNormal);
  }

  void viewEnterAniDone() override { askForList(); }

 private:
  Button& button(const Track& track, std::string_view name) const {
    return node(track.panel).findNode<Button>(name);
  }
  // The day to sign next, kept within 1 to 28: a count of 0 gives 1, 6 gives 7, and 28 stays at
  // 28.
  int nextDay() const { return std::clamp(list_.count, 0, kDays - 1) + 1; }
  // Informal players fall to the normal track, so their -1 is not used as an index.
  const Track& ownTrack() const { return kTracks[list_.sign_type == kVip ? kVip : kNormal]; }

  // Days count from 1, so day 1 reads element 0 and a day below 1 must not be passed. A day past
  // the end of the server's list gives nothing.
  std::optional<int> rewardOf(const Track& track, int day) const {
    const auto& days = list_.*track.days;
    return day <= std::ssize(days) ? std::optional(days[day - 1].reward) : std::nullopt;
  }

  void changeView(int signType) {
    shown_ = signType;
    tabs_->select(signType + 1);
    for (const Track& track : kTracks) {
      // Shows one track's content and raises its tab button above the other.
      node(track.content).setVisible(track.signType == signType);
      node(fmt::format("selectBtn{}", track.signType + 1))
          .setZOrder(track.signType == signType ? 2 : 1);
    }
  }

  void askForList() {
    net().sendSyn(req_sign_in_config{}, this, &LayerDaySignIn::showData, Busy::yes,
                  IfLost::askAgain);
  }

  void showData(const notify_sign_in_list& list) {
    list_ = list;
    changeView(list.sign_type == kNormal || list.sign_type == kInformal ? kNormal : kVip);
    for (const Track& track : kTracks) {
      showDays(track);
      showPanel(track);
    }
    // Only players on the normal track see the bet counter.
    if (list.sign_type != kNormal) return;
    node<Label>("jushu")
        .setText(fmt::format("{}/{}", list.bet_count, list.total_bet_count))
        .setVisible(list.count >= kDaysWithoutBets);
  }

  void showDays(const Track& track) {
    // An informal player matches neither track, so no day is marked and none can be signed.
    const bool own = track.signType == list_.sign_type;
    for (int day = 1; day <= kDays; ++day) {
      Widget& cell = node(track.grid).findNode<Widget>(fmt::format("day_{}", day));
      const auto reward = rewardOf(track, day);
      cell.findNode<Label>("Text_1").setText(reward ? std::to_string(*reward) : "");
      cell.findNode("img_get").setVisible(own && day <= list_.count);
      // With 5 days signed and today open, days 1 to 5 carry the mark and only day 6 gets past
      // this line to have its button enabled.
      if (!own || day != nextDay() || list_.is_sign_in != kOpen) continue;
      cell.setEnabled(true).findNode<Button>(track.dayButton).setUsable(true);
      if (track.signType == kVip) cell.findNode<Label>("Text_2").setTextColor(kVipTodayColor);
    }
  }

  void showPanel(const Track& track) {
    // A double, so the division keeps its fraction: 15,000 shows as "1.5w" and 20,000 as "2w".
    constexpr double kTenThousand = 10'000;
    const bool own = track.signType == list_.sign_type;
    Node& panel = node(track.panel);
    // The second value of each pair indexes extras: 0 for the 15-day reward, 1 for the 28-day one.
    for (const auto& [badge, extra] : {std::pair{"Image_115", 0}, {"Image_115_0", 1}}) {
      panel.findNode(badge)
          .findNode<Label>("Text_1_0")
          .setText(fmt::format("{:.14g}w", list_.*track.extras[extra] / kTenThousand));
    }
    button(track, "Button_38").setUsable(own && list_.is_15day_sign_in == kOpen);
    button(track, "Button_38_0").setUsable(own && list_.is_28day_sign_in == kOpen);
    // On the other track the button explains why the player cannot sign there.
    button(track, "Button_38_0_0").setUsable(!own || list_.is_sign_in == kOpen);
    panel.findNode("got").setVisible(own && list_.is_15day_sign_in == kDone);
    panel.findNode("todaygot").setVisible(own && list_.is_sign_in == kDone);
  }

  // Sends only when the pressed track is the player's own. A VIP or informal player on the normal
  // track gets a tip; a normal or informal player on the VIP track is asked about becoming a VIP.
  void signIn(const Track& track) {
    const int other = track.signType == kNormal ? kVip : kNormal;
    if (list_.sign_type != other && list_.sign_type != kInformal) {
      net().sendSyn(req_sign_in{.sign_type = list_.sign_type}, this, &LayerDaySignIn::onSignedIn);
    } else if (track.signType == kNormal) {
      tipText("非正式用户或尊享用户不能普通签到");
    } else {
      context().boxes.box.showDefaultUI("您还不是尊享用户，是否成为尊享用户呢？",
                                        whileAlive(*this, [this](bool sure) {
                                          if (!sure) return;
                                          ui().pushOnTopLayer("LayerZxfw");
                                          close();
                                        }));
    }
  }

  void onSignedIn(const notify_sign_in& reply) {
    if (const auto reason = signInRefusal(reply.result)) return tipText(std::string(*reason));
    // Must come before the new list arrives: list_ still has the old count, so with 5 days signed
    // nextDay gives 6, the day just signed. A day missing from the list plays 0.
    celebrateCoins(*this, rewardOf(ownTrack(), nextDay()).value_or(0), kRewardSound);
    askForList();
  }

  void claim(int extra) {
    // Remembered for onClaimed, which looks up the amount by it: 0 is the 15-day reward, 1 the
    // 28-day one.
    claimed_ = extra;
    net().sendSyn(req_get_signin_extra_reward{.type = extra}, this, &LayerDaySignIn::onClaimed);
  }

  void onClaimed(const notify_get_signin_extra_reward& reply) {
    if (reply.result != 0) return;
    celebrateCoins(*this, list_.*ownTrack().extras[claimed_], kRewardSound);
    askForList();
  }

  std::optional<TabStrip> tabs_;
  notify_sign_in_list list_;
  // The track on view, which may differ from the player's own; ruleBtn picks its rules by it.
  int shown_ = kNormal;
  int claimed_ = 0;
};

}  // namespace

void addLayerDaySignIn(UI& ui) { ui.add<LayerDaySignIn>("LayerDaySignIn"); }

}  // namespace pemo
