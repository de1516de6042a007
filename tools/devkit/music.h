#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio_device.h"
#include "tools/devkit/db.h"

namespace pemo::devkit {

/// Plays sounds with timings in the log, and keeps two switches in the database. Playing does not
/// consult the switches. A sound that is absent is logged and skipped.
class Music {
 public:
  Music(AudioDevice& audio, DB& db, const Files& files, const Clock& clock, Log& log)
      : audio_(audio), db_(db), files_(files), clock_(clock), log_(log) {}

  std::optional<EffectId> playEffect(std::string_view name);
  void stopEffect(std::optional<EffectId> id);

  void preloadBackgroundMusic(std::string_view name);
  void playBackgroundMusic(std::string_view name);
  void stopBackgroundMusic() { audio_.stopMusic(); }
  void pauseBackgroundMusic() { audio_.pauseMusic(); }
  void resumeBackgroundMusic() { audio_.resumeMusic(); }

  /// Stops the music, or starts the latest track again.
  void clickBackgroundMusicButton();
  void clickEffectMusicButton();

  void applicationDidEnterBackground() { pauseBackgroundMusic(); }
  void applicationWillEnterForeground() { resumeBackgroundMusic(); }

 private:
  bool found(std::string_view name);
  /// Sets or removes a flag of the database; true if it is now set.
  bool toggle(const std::string& flag);

  AudioDevice& audio_;
  DB& db_;
  const Files& files_;
  const Clock& clock_;
  Log& log_;
  std::string track_;
};

}  // namespace pemo::devkit
