#include "views/login/screens.h"

namespace pemo {

void registerLoginScreens(UI& ui) { addLayerGuestRegister(ui); }

}  // namespace pemo
