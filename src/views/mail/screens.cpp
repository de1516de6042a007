#include "views/mail/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerMailScreens(UI& ui) {
  addLayerMailMain(ui);
  addLayerMailInfo(ui);
}

}  // namespace pemo
