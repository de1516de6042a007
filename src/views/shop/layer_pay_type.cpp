/*
 * Shows the ways of paying and hands the picked one back through the PayTypeChoice given at
 * opening. The screen itself starts no payment: a pick or a cancel runs its callback, if one is
 * set, and then closes the screen.
 */
#include "ui/screen_registry.h"
#include "views/shop/screens.h"

namespace pemo {
namespace {

/// Asks how the player wants to pay.
class LayerPayType final : public UIBase {
 public:
  LayerPayType(Context& context, PayTypeChoice choice)
      : UIBase(context), choice_(std::move(choice)) {}
  WidgetName getWidgetName() const override { return {"layer_pay_type"}; }

  void updateUI() override {
    regEvent("Panel_cancel", [this] {
      if (choice_.touchCall) choice_.touchCall();
      close();
    });
    regEvent("Button_zfb", [this] { choose("ALIPAY_MOBILE"); });
    regEvent("Button_wv", [this] { choose("WECHAT_MOBILE"); });
  }

 private:
  // The callback comes before close(), while choice_ is still sure to exist.
  void choose(const std::string& method) {
    if (choice_.callback) choice_.callback(method);
    close();
  }

  PayTypeChoice choice_;
};

}  // namespace

void addLayerPayType(UI& ui) { ui.add<LayerPayType, PayTypeChoice>("LayerPayType"); }

}  // namespace pemo
