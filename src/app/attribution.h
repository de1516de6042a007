#pragma once

namespace pemo {

class HostBridge;
class Log;
class Tracked;
struct Settings;

/// Asks the install-attribution service which channel brought this install. The answer goes into
/// the settings, if `owner` is still alive by then.
void askForAttribution(const Tracked& owner, HostBridge& host, Settings& settings, Log& log);

}  // namespace pemo
