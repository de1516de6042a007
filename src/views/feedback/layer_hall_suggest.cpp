#include "engine/widgets/edit_box.h"
#include "protocol/records/hall.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/feedback/screens.h"

namespace pemo {
namespace {

/// A free text to the operators, who answer in a tip. They judge it, so it is sent as it stands.
class LayerHallSuggest final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_hall_complain"}; }

  void updateUI() override {
    regEvent("Button_9", [this] { ui().pushOnTopLayer("LayerJbyj"); });
    regEvent("Button_1", [this] { close(); });
    regEvent("btn_tijiao", [this] { submit(); });
  }

 private:
  void submit() {
    const auto check = RequestCheck::fresh(settings(), context().random);
    net().sendSyn(check.on(req_submit_suggest{.role_id = user().getRoleID(),
                                              .content = editBox("Image_1").text()}),
                  this, &LayerHallSuggest::onAnswered);
  }

  void onAnswered(const nodify_submit_suggest& reply) {
    tipText(reply.message);
    editBox("Image_1").setText("");
  }
};

}  // namespace

void addLayerHallSuggest(UI& ui) { ui.add<LayerHallSuggest>("LayerHallSuggest"); }

}  // namespace pemo
