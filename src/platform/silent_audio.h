#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/audio_device.h"

namespace pemo {

/// Plays nothing and remembers what it was asked to play, for tests and the driver. Absent sounds
/// are reported as by the real device.
class SilentAudio final : public AudioDevice {
 public:
  struct Record {
    std::string music;  ///< Playing or paused; empty when stopped.
    bool musicLoops = false;
    bool musicPaused = false;
    int musicStarts = 0;
    std::deque<std::string> effects;  ///< The latest, oldest first.
    std::map<EffectId, std::string> loopingEffects;
    float musicVolume = 1;
    float effectsVolume = 1;
  };

  SilentAudio(const Files& files, Log& log) : files_(files), log_(log) {}

  const Record& record() const { return record_; }
  void forgetEffects() { record_.effects.clear(); }

  void playMusic(std::string_view sound, bool loop) override;
  void pauseMusic() override { record_.musicPaused = true; }
  void resumeMusic() override { record_.musicPaused = false; }
  void stopMusic() override { record_.music.clear(); }
  EffectId playEffect(std::string_view sound, bool loop) override;
  void stopEffect(EffectId id) override { record_.loopingEffects.erase(id); }
  void stopAllEffects() override { record_.loopingEffects.clear(); }
  void preloadMusic(std::string_view sound) override { expect(sound); }
  void preloadEffect(std::string_view sound) override { expect(sound); }
  void setMusicVolume(float volume) override { record_.musicVolume = volume; }
  void setEffectsVolume(float volume) override { record_.effectsVolume = volume; }
  void release() override;

 private:
  void expect(std::string_view sound);

  const Files& files_;
  Log& log_;
  Record record_;
  std::uint64_t effectCount_ = 0;
};

}  // namespace pemo
