#pragma once

namespace pemo {

class UI;

/// Registers the screens of the mail box and the mail reader.
void registerMailScreens(UI& ui);

void addLayerMailMain(UI& ui);
void addLayerMailInfo(UI& ui);

}  // namespace pemo
