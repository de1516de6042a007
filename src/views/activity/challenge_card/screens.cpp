#include "views/activity/challenge_card/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerChallengeCardScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
