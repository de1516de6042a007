/*
 * Runs a seven-day sign-in whose coin amounts are fixed here. Opening the screen hides all marks
 * and asks for the list, and onList then marks the signed days and points out the next one. A
 * successful sign-in updates the marks from its own reply, without asking for the list again.
 */
#include "engine/widgets/button.h"
#include "protocol/records/welfare.h"
#include "services/network/net_mgr.h"
#include "ui/boxes/boxes.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/coin_shower.h"
#include "views/activity/sign_in/messages.h"
#include "views/activity/sign_in/screens.h"

namespace pemo {
namespace {

// One amount per day, and kDays follows its size. The layout needs a "signin_" and a "day" node
// for each entry.
constexpr std::array kRewards{10'000, 10'000, 10'000, 10'000, 20'000, 30'000, 50'000};
constexpr int kDays = kRewards.size();

/// The older sign-in, of seven days.
class LayerSignIn final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_sign_in"}; }

  void updateUI() override {
    showSigned(0);
    regEvent("Button_close", [this] { close(); });
    regEvent("btn_get", [this] { net().sendSyn(req_sign_in{}, this, &LayerSignIn::onSignedIn); });
    net().sendSyn(req_sign_in_config{}, this, &LayerSignIn::onList, Busy::no, IfLost::askAgain);
  }

 private:
  // A count of 3 shows marks 1 to 3 and hides the rest; 0 hides them all.
  void showSigned(int count) {
    setText("label_day", std::to_string(count));
    for (int day = 1; day <= kDays; ++day)
      node(fmt::format("signin_{}", day)).setVisible(day <= count);
  }

  void onList(const notify_sign_in_list& list) {
    node<Button>("btn_get").setUsable(list.is_sign_in == 0);
    showSigned(list.count);
    for (int day = 1; day <= kDays; ++day) {
      // With 3 days signed, day 4 is the next; with 7 signed, no day is.
      const bool next = day - 1 == list.count;
      Node& cell = node(fmt::format("day{}", day));
      cell.findNode("Image_12").setVisible(next);
      cell.findNode<Sprite>("gold").setPicture(
          fmt::format("res/hall/activity/plaza_img_qdjb{}.png", next ? 2 : 1));
    }
  }

  void onSignedIn(const notify_sign_in& reply) {
    // Results 1 to 3 are answered here with this screen's own words, so signInRefusal's texts
    // appear only from 4 on.
    if (reply.result == 1) return offerVip();
    if (reply.result == 2) return tipText("您的贵宾会员已到期");
    if (reply.result == 3) return tipText("今日已签到");
    if (const auto reason = signInRefusal(reply.result)) return tipText(std::string(*reason));

    // The count is taken as the day just signed, so day 1 reads element 0 and day 7 the last,
    // 50,000. Outside 1 to 7 no coins play, which keeps the index inside the array.
    if (reply.count >= 1 && reply.count <= kDays)
      celebrateCoins(*this, kRewards[reply.count - 1], kRewardSound);
    showSigned(reply.count);
    node<Button>("btn_get").setUsable(false);
  }

  void offerVip() {
    // Captures the UI and not this screen, so the answer uses none of the screen's members.
    context().boxes.box.showDefaultUI("您还不是贵宾用户，是否免费成为贵宾用户呢？",
                                      [&ui = ui()](bool sure) {
                                        if (sure) ui.pushOnTopLayer("LayerActivityViptequan");
                                      });
  }
};

}  // namespace

void addLayerSignIn(UI& ui) { ui.add<LayerSignIn>("LayerSignIn"); }

}  // namespace pemo
