#pragma once

namespace pemo {

class UI;

/// Registers the screens of the challenge card, the bag and the card tips.
void registerChallengeCardScreens(UI& ui);

}  // namespace pemo
