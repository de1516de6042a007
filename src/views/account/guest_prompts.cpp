// The pop-ups that lead a guest towards a formal account.

#include "services/config/local_str.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/account/screens.h"

namespace pemo {
namespace {

/// A message, and a button that replaces it by another screen.
class GuestPrompt : public UIBase {
 public:
  GuestPrompt(Context& context, std::string message, std::string_view leadsTo)
      : UIBase(context), message_(std::move(message)), leadsTo_(leadsTo) {}

  void updateUI() override {
    setText("Text_1", message_);
    regEvent("Button_close", [this] { close(); });
    regEvent("Button_shengji", [this] {
      ui().pushLayer(leadsTo_);
      close();
    });
  }

 private:
  std::string message_;
  std::string_view leadsTo_;
};

class LayerGuestTips final : public GuestPrompt {
 public:
  LayerGuestTips(Context& context, const std::string& message)
      : GuestPrompt(
            context,
            message.empty() ? context.texts.get("tips_guest_login__bank_notice_2") : message,
            "LayerHallUpgradeAccount") {}
  WidgetName getWidgetName() const override { return {"layer_guest_tips"}; }
};

class LayerGuestBinding final : public GuestPrompt {
 public:
  LayerGuestBinding(Context& context, const std::string& message)
      : GuestPrompt(context, message.empty() ? context.texts.get("task_bind_tip") : message,
                    "LayerHallPhoneBind") {}
  WidgetName getWidgetName() const override { return {"layer_guest_binding"}; }
};

/// Offers coins for registering. Only its close button goes on with a chain of pop-ups.
class Layer_reg_giveAwayCoins : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_reg_giveAwayCoins"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { dismiss(); });
    leadTo("Button_reg", "LayerHallUpgradeAccount");
  }

 protected:
  void leadTo(std::string_view button, std::string_view screen) {
    regEvent(button, [this, screen] {
      close();
      ui().pushOnTopLayer(screen);
    });
  }
};

/// The same for a guest who lacks the coins for a room, with a way to the shop.
class Layer_reg_giveAwayCoinsGame final : public Layer_reg_giveAwayCoins {
 public:
  using Layer_reg_giveAwayCoins::Layer_reg_giveAwayCoins;
  WidgetName getWidgetName() const override { return {"layer_reg_giveAwayCoinsGame"}; }

  void updateUI() override {
    Layer_reg_giveAwayCoins::updateUI();
    leadTo("Button_chongzhi", "LayerShop");
  }
};

}  // namespace

void addGuestPrompts(UI& ui) {
  ui.add<LayerGuestTips, std::string>("LayerGuestTips");
  ui.add<LayerGuestBinding, std::string>("LayerGuestBinding");
  ui.add<Layer_reg_giveAwayCoins>("Layer_reg_giveAwayCoins");
  ui.add<Layer_reg_giveAwayCoinsGame>("Layer_reg_giveAwayCoinsGame");
}

}  // namespace pemo
