#include "views/screens.h"

#include "views/login/screens.h"

namespace pemo {

void registerScreens(UI& ui) { registerLoginScreens(ui); }

}  // namespace pemo
