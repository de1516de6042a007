#pragma once

namespace pemo {

class UI;

/// Registers the screens of the activity hub.
void registerActivityHubScreens(UI& ui);

void addLayerActivityMain(UI& ui);

}  // namespace pemo
