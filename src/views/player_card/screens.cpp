/*
 * Registers nothing; the cast only marks the parameter as deliberately unused.
 */
#include "views/player_card/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerPlayerCardScreens(UI& ui) { static_cast<void>(ui); }

}  // namespace pemo
