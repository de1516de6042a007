#pragma once

namespace pemo {

class UI;

/// Registers the screens of the wealth and bet rankings.
void registerRankScreens(UI& ui);

void addLayerRank(UI& ui);
void addLayerRankLh(UI& ui);

}  // namespace pemo
