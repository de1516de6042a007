#include "views/activity/fllm/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFllmScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
