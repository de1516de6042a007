/*
 * Shows when the event runs and opens its rules page. updateUI asks for the dates and lets a lost
 * request be asked again; updateInfo writes them once they come.
 */
#include "protocol/records/christmas.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/christmas/screens.h"

namespace pemo {
namespace {

/// The event's dates, and the way to its rules.
class LayerChristmasYearMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_christmasYearMain2"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    regEvent("getBtn", [this] { ui().pushOnTopLayer("layerChristmasYearRule"); });
    net().sendSyn(req_christmas_info{}, this, &LayerChristmasYearMain::updateInfo, Busy::no,
                  IfLost::askAgain);
  }

 private:
  void updateInfo(const notify_christmas_info& info) {
    const stime& from = info.start_time;
    const stime& to = info.end_time;
    // Hours and minutes are padded to two digits, months and days are not: the third of February
    // at five past nine reads 2月3日09:05分.
    setText("dateTxt", fmt::format("活动时间:{}年{}月{}日{:02}:{:02}分至{}年{}月{}日{:02}:{:02}分",
                                   from.year, from.month, from.day, from.hour, from.minute, to.year,
                                   to.month, to.day, to.hour, to.minute));
  }
};

}  // namespace

void addLayerChristmasYearMain(UI& ui) { ui.add<LayerChristmasYearMain>("LayerChristmasYearMain"); }

}  // namespace pemo
