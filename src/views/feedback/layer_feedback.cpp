#include "engine/widgets/edit_box.h"
#include "protocol/records/hall.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "views/feedback/screens.h"

namespace pemo {
namespace {

/// The older feedback form: a bare text, and the screen closes once it is taken.
class LayerFeedback final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_bug"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { close(); });
    regEvent("Button_fasong", [this] {
      const std::string text = editBox("image_yahei").text();
      if (!text.empty()) net().sendSyn(req_suggest{text}, this, &LayerFeedback::onAnswered);
    });
  }

 private:
  void onAnswered(const notify_suggest& reply) {
    if (reply.result != 1) return tipText("反馈失败，请稍后尝试！");
    tipText("反馈成功，感谢您的建议，祝您游戏愉快！");
    close();
  }
};

}  // namespace

void addLayerFeedback(UI& ui) { ui.add<LayerFeedback>("LayerFeedback"); }

}  // namespace pemo
