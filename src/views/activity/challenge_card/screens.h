#pragma once

namespace pemo {

class UI;
class UIBase;
struct bag_item;

/// Registers the screens of the challenge card, the bag and the card tips.
void registerChallengeCardScreens(UI& ui);

void addLayerActivityQueen(UI& ui);
void addLayerBackpack(UI& ui);
void addLayerBackpackGet(UI& ui);
void addLayerBackpackTips(UI& ui);

/// Asks the player whether to use the card, over `from`.
void pushCardConfirm(UIBase& from, const bag_item& card);

}  // namespace pemo
