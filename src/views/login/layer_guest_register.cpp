/*
 * Asks the server for a guest account on one button and closes on the other. When the reply is
 * accepted, the name and password that come with it go straight to the sign-in, so the player
 * types nothing.
 */
#include "services/network/net_mgr.h"
#include "services/session/sign_in.h"
#include "ui/screen_registry.h"
#include "views/login/account_requests.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// Offers to play at once on a fresh guest account.
class LayerGuestRegister final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_guest_register"}; }

  void updateUI() override {
    regEvent("Button_1", [this] { close(); });
    regEvent("Button_1_0", [this] {
      net().sendSyn(guestRequest(context()), this, &LayerGuestRegister::onRegistered);
    });
  }

 private:
  void onRegistered(const nodify_add_guest& reply) {
    // acceptReply has already shown the message of a refusal, and the screen stays open.
    if (!acceptReply(context(), reply.code, reply.message)) return;
    context().signIn.loginWebSer(LoginType::tmp, reply.username, reply.password);
  }
};

}  // namespace

void addLayerGuestRegister(UI& ui) {
  ui.add<LayerGuestRegister>("LayerGuestRegister", UI::Place::login);
}

}  // namespace pemo
