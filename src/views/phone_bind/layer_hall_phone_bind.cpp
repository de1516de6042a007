#include "base/string_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "protocol/records/account.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/sms_countdown.h"
#include "views/phone_bind/screens.h"

namespace pemo {
namespace {

constexpr int kBindTask = 999;
constexpr int kCodeSeconds = 120;

/// Binds a phone number to the role with a code sent by SMS.
class LayerHallPhoneBind final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_hall_phone_bind"}; }

  void updateUI() override {
    countdown_.emplace(*this, SmsCountdown::Options{"Button_4", kCodeSeconds, "yzm"});
    countdown_->closeOn("Button_1");
    setText("Text_5", user().getRoleInfo().nickname);
    regEvent("Button_4", [this] { askForCode(); });
    regEvent("Button_1_0", [this] { confirm(); });
  }

 private:
  void askForCode() {
    const std::string mobile = editBox("Image_5_0").text();
    if (!StringEx::allIs(mobile, StringEx::isDigit)) return tip("phone_tip_1");
    countdown_->start();
    net().sendSyn(req_set_mobile_apply{mobile}, this, &LayerHallPhoneBind::mobileApplyCallBack);
  }

  /// A refused number shows nothing: the code simply does not come, and the countdown runs on.
  void mobileApplyCallBack(const notify_set_mobile_apply_result&) {}

  void confirm() {
    node<Button>("Button_1_0").setTouch(false);
    net().sendSyn(req_set_mobile{editBox("Image_5_1").text()}, this,
                  &LayerHallPhoneBind::yzmCallBack);
  }

  void yzmCallBack(const notify_set_mobile_result& reply) {
    node<Button>("Button_1_0").setTouch(true);
    if (reply.is_success == common_result::common_failed) return tip("phone_tip_2");
    if (reply.is_success == common_result::common_error) return tip("phone_tip_6");
    if (reply.is_success != common_result::common_success) return tip("phone_tip_7");

    std::vector<task_msg>& tasks = user().getUserData().tasks;
    for (task_msg& task : tasks)
      if (task.task_id == kBindTask) ++task.cur_times;
    events().sendEvent(event::task_update{tasks});
    events().sendEvent(event::phone_bind{});
    tip("phone_tip_3");
    ui().closeLayerByName("layer_hall_setting");
    close();
  }

  std::optional<SmsCountdown> countdown_;
};

}  // namespace

void addLayerHallPhoneBind(UI& ui) { ui.add<LayerHallPhoneBind>("LayerHallPhoneBind"); }

}  // namespace pemo
