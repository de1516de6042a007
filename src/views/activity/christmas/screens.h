#pragma once

namespace pemo {

class UI;

/// Registers the screens of the Christmas and New-Year event and its catch game.
void registerChristmasScreens(UI& ui);

void addLayerChristmasYearMain(UI& ui);
void addLayerChristmasYearResult(UI& ui);
void addLayerChristmasYearGet(UI& ui);

/// The event's pages take the portrait panel over a portrait game.
bool isOverPortraitGame(const struct Context& context);

}  // namespace pemo
