#pragma once

namespace pemo {

class App;

/// Asks the install-attribution service which channel brought this install. It answers through the
/// host callbacks `installCallback`, which fills the settings, and `wakeupCallback`.
void askForAttribution(App& app);

}  // namespace pemo
