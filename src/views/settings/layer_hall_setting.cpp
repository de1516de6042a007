/*
 * Registers the hall settings layer under its name, with `HallSettingArgument` as argument type.
 */
#include "views/settings/layer_hall_setting.h"

#include "ui/screen_registry.h"
#include "views/settings/screens.h"

namespace pemo {

void addLayerHallSetting(UI& ui) {
  ui.add<LayerHallSetting, HallSettingArgument>("LayerHallSetting", 1);
}

}  // namespace pemo
