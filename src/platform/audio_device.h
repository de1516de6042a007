#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace pemo {

class Files;
class Log;

/// Names one playing of an effect; never used twice.
enum class EffectId : std::uint64_t {};

/// One music track and any number of effects. Sounds are resources such as "res/sound/a.mp3"; one
/// that is absent is reported to the log and plays as silence. No call waits.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// From its beginning, in place of any other music.
  virtual void playMusic(std::string_view sound, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;

  virtual EffectId playEffect(std::string_view sound, bool loop) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;

  /// Music is streamed, so this only finds out early whether it is there.
  virtual void preloadMusic(std::string_view sound) = 0;
  virtual void preloadEffect(std::string_view sound) = 0;

  /// From 0 to 1; they also change what is playing.
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;

  /// Stops everything and gives up the output and the decoded sounds, until something plays again.
  virtual void release() = 0;
};

/// The system's sound output; silence where there is none.
std::unique_ptr<AudioDevice> makeAudioDevice(const Files& files, Log& log);

}  // namespace pemo
