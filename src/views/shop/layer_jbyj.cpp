#include "platform/host_bridge.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/screen_registry.h"
#include "views/shop/screens.h"

namespace pemo {
namespace {

constexpr int kPortrait = 1;

/// Where a player reports an agent or a cheat: it leads to customer service.
class LayerJbyj final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_jbyj"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { close(); });
    regEvent("Button_fasong", [this] {
      context().host.openWebView(CommonFunc::customerServiceUrl(settings(), user().getRoleID()),
                                 kPortrait, "customer_service");
    });
  }
};

}  // namespace

void addLayerJbyj(UI& ui) { ui.add<LayerJbyj>("LayerJbyj"); }

}  // namespace pemo
