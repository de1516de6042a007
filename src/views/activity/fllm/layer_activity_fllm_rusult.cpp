#include "engine/stage.h"
#include "ui/screen_registry.h"
#include "ui/share_link.h"
#include "ui/share_poster.h"
#include "ui/ui_mgr.h"
#include "views/activity/fllm/dragon_backdrop.h"
#include "views/activity/fllm/screens.h"

namespace pemo {
namespace {

/// After the packet: the invite link as a QR code, and the way to the invite page.
class LayerActivityFllmRusult final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_activity_fllm_rusult"}; }

  void updateUI() override {
    coverScreen(node("Background_Dragon_1"), context().stage.visibleSize());
    const auto link = Share::uidLink(context());
    node("Text_noLink").setVisible(!link);
    if (link) Share::createUrl(node("Image_1"), *link);
    regEvent("CollectButton_2", [this] { ui().pushOnTopLayer("LayerInviteFriend"); });
    regEvent("closeBtn", [this] { close(); });
  }
};

}  // namespace

void addLayerActivityFllmRusult(UI& ui) {
  ui.add<LayerActivityFllmRusult>("LayerActivityFllmRusult");
}

}  // namespace pemo
