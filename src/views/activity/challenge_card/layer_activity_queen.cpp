#include "engine/widgets/label.h"
#include "protocol/records/bag.h"
#include "services/network/net_mgr.h"
#include "ui/busy_overlay.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/challenge_card/screens.h"

namespace pemo {
namespace {

constexpr std::string_view kWait = "notify_info";
constexpr int kHelpOpen = 0;
constexpr int kHelpGaveCard = 1;
constexpr int kForInvite = 2;

/// The challenge card's page: today's invite help, and the ways to the bag and the invitation.
class LayerActivityQueen final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_activity_queen"}; }

  void updateUI() override {
    infoAsked_ = true;
    // One that the line loses is asked for again; the reconnect has ended the wait by then.
    net().sendSyn(req_queen_come_info{}, this, &LayerActivityQueen::onInfo, Busy::no,
                  IfLost::askAgain);
    context().busy.LoadingUIMgr.show(std::string(kWait));

    regEvent("btn_close", [this] { dismiss(); });
    regEvent("btn_backpack", [this] { ui().pushOnTopLayer("LayerBackpack"); });
    regEvent("btn_invite", [this] { ui().pushOnTopLayer("LayerInviteFriend"); });
    regEvent("btn_example", [this] { node("node_hint").show(); });
    regEvent("btn_dismisshint", [this] { node("node_hint").hide(); });
  }

  void viewExit() override { closeWait(); }

 private:
  void closeWait() { context().busy.LoadingUIMgr.close(std::string(kWait)); }

  /// The page asks once; a reply that it did not ask for opens no second pop-up.
  void onInfo(const notify_queen_come_info& info) {
    if (!std::exchange(infoAsked_, false)) return;
    closeWait();
    setText("txt_note", info.invited == kHelpOpen ? "助力挑战每日1次,当前还有1次机会！"
                                                  : "助力挑战每日1次,当前已完成！");
    if (info.invited == kHelpGaveCard)
      ui().pushOnTopLayer("LayerBackpackGet", uiac::ac1, kForInvite);
  }

  bool infoAsked_ = false;
};

}  // namespace

void addLayerActivityQueen(UI& ui) { ui.add<LayerActivityQueen>("LayerActivityQueen"); }

}  // namespace pemo
