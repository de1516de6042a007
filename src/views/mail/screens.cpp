#include "views/mail/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerMailScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
