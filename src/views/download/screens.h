#pragma once

namespace pemo {

class UI;

/// Registers the screens of the download and promotion pages.
void registerDownloadScreens(UI& ui);

}  // namespace pemo
