#include "views/download/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerDownloadScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
