#include "ui/screen_registry.h"
#include "views/activity/fortune_tree/screens.h"

namespace pemo {
namespace {

/// The rules of the fortune tree, which are all layout.
class LayerFortuneTreeHelp final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_fortunetree_help"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
  }
};

}  // namespace

void addLayerFortuneTreeHelp(UI& ui) { ui.add<LayerFortuneTreeHelp>("layerFortuneTreeHelp"); }

}  // namespace pemo
