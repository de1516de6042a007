/*
 * Checks the entries of the forgotten-password form and starts a countdown when they pass. The
 * mobile number is copied to mobile_ when its box reports returned, and confirm reads that copy,
 * while the other box is read directly at the click. Replies of the web service arrive as an
 * event.
 */
#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "protocol/enums.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "ui/common_func.h"
#include "ui/screen_registry.h"
#include "ui/widgets/sms_countdown.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// The forgotten-password form. The protocol has no request for it; only the web service may
/// answer.
class LayerLoginFindPassword final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_account_find_password"}; }

  void updateUI() override {
    // Built here and not with the object, since it works on the screen's widgets by their names;
    // the optional stays empty until then.
    countdown_.emplace(*this, SmsCountdown::Options{.button = "button_sure",
                                                    .seconds = 120,
                                                    .storeKey = "loginFindPassword",
                                                    .blankTitle = true});
    countdown_->closeOn("button_close");
    regEvent("button_sure", [this] { confirm(); });
    editBox("image_enter_bg").onEdit([this](EditEvent event) {
      if (event == EditEvent::returned) mobile_ = editBox("image_enter_bg").text();
    });
    events().regEvent(this, &LayerLoginFindPassword::onWebReply);
  }

 private:
  void confirm() {
    // The checks stop at the first failure, so the player sees one tip at a time and the countdown
    // starts only when both pass.
    if (!CommonFunc::getWordIsFix(editBox("image_enter_bg_0").text())) return tip("tips_login_2");
    if (!StringEx::allIs(mobile_, StringEx::isDigit)) return tip("phone_tip_1");
    countdown_->start();
  }

  void onWebReply(const event::find_password& reply) {
    // Only a failure is reported; a success changes nothing on this form.
    if (reply.code != common_result::common_success) tipText(reply.message);
  }

  std::optional<SmsCountdown> countdown_;
  std::string mobile_;  ///< As last confirmed with the return key.
};

}  // namespace

void addLayerLoginFindPassword(UI& ui) {
  ui.add<LayerLoginFindPassword>("LayerLoginFindPassword", UI::Place::login);
}

}  // namespace pemo
