/*
 * Registers the packet page and the result page that it opens.
 */
#include "views/activity/fllm/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFllmScreens(UI& ui) {
  addLayerActivityFllmMain(ui);
  addLayerActivityFllmRusult(ui);
}

}  // namespace pemo
