#include "views/feedback/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFeedbackScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
