// The two forms that set a new password with a code sent to the account's phone.

#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/account_checks.h"
#include "ui/screen_registry.h"
#include "ui/widgets/sms_countdown.h"
#include "views/login/account_requests.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

class PasswordForm : public UIBase {
 public:
  PasswordForm(Context& context, std::string storeKey)
      : UIBase(context), storeKey_(std::move(storeKey)) {}

  void updateUI() override {
    countdown_.emplace(*this, SmsCountdown::Options{"Button_get", 60, storeKey_});
    countdown_->closeOn("button_close");
    regEvent("Button_get", [this] { askForCode(); });
    regEvent("button_sure", [this] { confirm(); });
    editBox("image_confirm").onEdit([this](EditEvent event) {
      if (event == EditEvent::began) node("Text_check").hide();
      if (event == EditEvent::returned)
        node("Text_check").setVisible(typed("image_new") != typed("image_confirm"));
    });
  }

 private:
  virtual void submit(const req_reset_password& request) = 0;

  std::string typed(std::string_view holder) const { return editBox(holder).text(); }

  void askForCode() {
    constexpr std::size_t kPhoneDigits = 11;
    const std::string mobile = typed("image_account");
    const std::string_view digits = StringEx::trim(mobile);
    if (digits.size() != kPhoneDigits || !StringEx::allIs(digits, StringEx::isDigit))
      return tip("tips_reg_4");
    countdown_->start();
    const req_get_send_create_user_sms_code request{
        .mobile = mobile, .ip = user().outer_net_ip.value_or(""), .type = 1};
    net().sendSyn(request, this, &PasswordForm::onCodeSent);
  }

  void onCodeSent(const nodify_get_send_create_user_sms_code& reply) { toastText(reply.message); }

  void confirm() {
    const std::string account = typed("image_account");
    const std::string password = typed("image_new");
    const std::string again = typed("image_confirm");
    if (!checkLengths(*this, account, password) || !checkLengths(*this, account, again)) return;
    if (!StringEx::allIs(password, StringEx::isLetterOrDigit)) return tip("tips_login_6");
    if (password != again) return tip("tips_login_7");
    if (const auto code = typedCode(*this, "image_yzm")) submit({account, password, *code});
  }

  std::string storeKey_;
  std::optional<SmsCountdown> countdown_;
};

class LayerAccountModify final : public PasswordForm {
 public:
  explicit LayerAccountModify(Context& context) : PasswordForm(context, "layerAccountModify") {}
  WidgetName getWidgetName() const override { return {"layer_account_modify_password"}; }

  void viewEnter() override {
    if (const auto saved = user().accounts().getUserData(LoginType::normal))
      editBox("image_account").setText(saved->username);
    events().regEvent(this, &LayerAccountModify::onWebReply);
  }

 private:
  void submit(const req_reset_password& request) override {
    net().sendSyn(request, this, &LayerAccountModify::onReset);
  }

  void onReset(const nodify_reset_password& reply) {
    if (reply.code != common_result::common_success) return tipText(reply.message);
    close();
    toastText(reply.message);
  }

  void onWebReply(const event::reset_password& reply) {
    if (reply.code == common_result::common_success) close();
    tipText(reply.message);
  }
};

/// For a former messenger account. The protocol has no request that would finish it.
class LayerWeixinPassword final : public PasswordForm {
 public:
  explicit LayerWeixinPassword(Context& context) : PasswordForm(context, "LayerWeixinPassword") {}
  WidgetName getWidgetName() const override { return {"layer_account_weixin_password"}; }

  void viewEnter() override {
    editBox("image_account").setPlaceholder("请输入原微信绑定手机号");
    editBox("image_new").setPlaceholder("请设置新密码");
  }

 private:
  void submit(const req_reset_password&) override {}
};

}  // namespace

void addPasswordForms(UI& ui) {
  ui.add<LayerAccountModify>("LayerAccountModify", UI::Place::login);
  ui.add<LayerWeixinPassword>("LayerWeixinPassword", UI::Place::login);
}

}  // namespace pemo
