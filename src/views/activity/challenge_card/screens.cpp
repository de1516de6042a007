/*
 * Registers the four screens of the challenge card by calling each one's own function.
 */
#include "views/activity/challenge_card/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerChallengeCardScreens(UI& ui) {
  addLayerActivityQueen(ui);
  addLayerBackpack(ui);
  addLayerBackpackGet(ui);
  addLayerBackpackTips(ui);
}

}  // namespace pemo
