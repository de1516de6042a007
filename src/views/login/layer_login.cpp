/*
 * Shows the form for an existing account and passes what stands in its two boxes to the sign-in.
 * The boxes start with a name and password handed over in the key-value store or, failing that,
 * with the saved account. The button and the address event share normalLogin, so both go through
 * the same length check.
 */
#include "engine/widgets/edit_box.h"
#include "platform/key_value_store.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/session/sign_in.h"
#include "services/session/user_data.h"
#include "ui/account_checks.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/login/account_requests.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// The form for an account's name and password.
class LayerLogin final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_login"}; }

  void updateUI() override {
    regEvent("Button_1", [this] { close(); });
    regEvent("Button_1_0", [this] { normalLogin(); });
    regEvent("Text_1_0", [this] { ui().pushLayer("LayerLoginFindPassword"); });
    regEvent("Text_1_0_0", [this] { ui().pushLayer("LayerAccountModify"); });
    regEvent("Text_1", [this] {
      close();
      ui().pushLayer("LayerRegister");
    });

    // Without a saved account both strings are empty, which also rules out the automatic sign-in
    // below.
    const SavedAccount saved =
        user().accounts().getUserData(LoginType::normal).value_or(SavedAccount{});
    const std::string handedOver = context().store.getString("wxaccount");
    editBox("Image_5").setText(handedOver.empty() ? saved.username : handedOver);
    // The choice hangs on the handed-over name and not on the password, so both boxes are filled
    // from the same source.
    editBox("Image_5_0")
        .setText(handedOver.empty() ? saved.password : context().store.getString("wxaccountps"));

    // The public address is found once in a run, so this signs in by itself at most once.
    if (!saved.username.empty() && !saved.password.empty()) {
      // The handler reads the boxes when the event comes, so it sends what they show then, which
      // need not be the saved account.
      events().regEvent<event::getIpSuccess>(this, &LayerLogin::normalLogin);
    }
  }

 private:
  void normalLogin() {
    const std::string account = editBox("Image_5").text();
    const std::string password = editBox("Image_5_0").text();
    if (checkLengths(*this, account, password))
      context().signIn.loginWebSer(LoginType::normal, account, password);
  }
};

}  // namespace

void addLayerLogin(UI& ui) { ui.add<LayerLogin>("LayerLogin", UI::Place::login); }

}  // namespace pemo
