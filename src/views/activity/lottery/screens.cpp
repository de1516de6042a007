/*
 * Registers the lottery's screens, one of them a plain RulesPage, and formats the dates they show.
 */
#include "views/activity/lottery/screens.h"

#include <fmt/format.h>

#include "protocol/records/common.h"
#include "ui/screen_registry.h"
#include "ui/widgets/rules_page.h"

namespace pemo {

void registerLotteryScreens(UI& ui) {
  addLayerYearAwardMain(ui);
  addLayerYearAwardBuy(ui);
  addLayerYearAwardTicket(ui);
  addLayerYearAwardReback(ui);
  ui.add<RulesPage, WidgetName>("layerYearAwardRule", {"layer_yearAwardRule"});
}

// Only hour and minute are padded to two digits: "2025年2月3日07:05分".
std::string lotteryDate(const stime& time) {
  return fmt::format("{}年{}月{}日{:02}:{:02}分", time.year, time.month, time.day, time.hour,
                     time.minute);
}

}  // namespace pemo
