/*
 * Registers the daily task screen through its add function.
 */
#include "views/task/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerTaskScreens(UI& ui) { addLayerTask(ui); }

}  // namespace pemo
