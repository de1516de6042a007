#include "protocol/records/vip.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/coin_shower.h"
#include "views/vip_service/screens.h"

namespace pemo {
namespace {

constexpr int kBought = 1;

/// Sells the VIP service for coins, or leads on to the page of its privileges. Everything it
/// shows but the toasts is the layout's.
class LayerZxfw final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_zxfw"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { close(uiac::ac2); });
    regEvent("Button_buy", [this] { net().sendSyn(req_buy_vip{}, this, &LayerZxfw::onBought); });
    regEvent("Button_get", [this] { click_Button_get(); });
  }

  void click_Button_get() {
    close(uiac::ac2);
    ui().pushOnTopLayer("LayerActivityViptequan", uiac::ac1);
  }

 private:
  /// The server tells no reason for a refusal; the only one a player can mend is a short purse.
  void onBought(const notify_buy_vip& reply) {
    if (reply.result != kBought) return toastText("金币不足,请充值！");
    celebrate(*this, "购买成功！", "res/hall/vip_service/bought");
  }
};

}  // namespace

void addLayerZxfw(UI& ui) { ui.add<LayerZxfw>("LayerZxfw"); }

}  // namespace pemo
