#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/tracked.h"
#include "platform/audio_device.h"

namespace pemo {

class KeyValueStore;
class MsgEvent;

/// A row of the table `Config_audio`.
struct AudioRow {
  int id = 0;
  std::string name;
};

/// The rows of `Config_audio` that have a name.
enum class ComonMusicAndSounc { COMMOND_CLICK = 1, MUSIC_LOGIN = 2, MUSIC_MAIN = 3 };

/// Plays the app's music and effects, under the player's two switches and two volumes, which it
/// keeps across restarts. A tag is a sound's resource path; ".mp3" is added when it has no dot.
class AudioMgr final : public Tracked {
 public:
  /// From 0 to 100.
  struct Volumes {
    int music = 0;
    int effects = 0;
  };

  AudioMgr(AudioDevice& device, KeyValueStore& store, MsgEvent& events, const Files& files,
           Log& log)
      : device_(device), store_(store), events_(events), files_(files), log_(log) {}

  /// Reads the table, applies the stored volumes and follows the app to the background and back.
  /// Only the first call does anything.
  bool instance();
  /// Releases the device and forgets the current music.
  void destroyInstance();
  /// Also undoes `instance`.
  void freeInstance();

  /// Music always loops. The current music resumes where it was; while the switch is off, the tag
  /// is only remembered.
  void playBgMscByTag(std::string_view tag);
  void playMusic(std::string_view tag) { playBgMscByTag(tag); }
  void playBgMscFromBackground();
  /// These two do not ask the switch.
  void pauseBgMsc() { device_.pauseMusic(); }
  void resumeBgMsc() { device_.resumeMusic(); }
  /// Forgets the current music and frees its data.
  void stopBackgroundMusic();

  /// Nothing while the switch is off.
  std::optional<EffectId> playEffectByTag(std::string_view tag, bool loop = false);
  std::optional<EffectId> playEffect(std::string_view tag, bool loop = false) {
    return playEffectByTag(tag, loop);
  }
  void stopEffect(std::optional<EffectId> id);
  void stopAllEffects() { device_.stopAllEffects(); }

  bool getMscIsOpen();
  bool getEffectIsOpen();
  void setAudioCfgWithSound(bool on);
  /// Effects that are playing go on.
  void setAudioCfgWithEffect(bool on);

  Volumes getAudioVolCfg();
  /// From 0 to 1; anything else is clamped.
  void setMusicVol(double volume);
  void setEffectVol(double volume);

  const std::vector<AudioRow>& musicList() const { return musicList_; }
  const std::vector<AudioRow>& effectList() const { return effectList_; }

  /// For preloading, and for a voice-over, which takes the music track whatever the switch says.
  AudioDevice& device() { return device_; }

 private:
  void readTable();
  void forgetMusic();

  AudioDevice& device_;
  KeyValueStore& store_;
  MsgEvent& events_;
  const Files& files_;
  Log& log_;

  bool started_ = false;
  std::string m_playingBgMscTag;  ///< Playing, paused or asked for while music was off.
  bool bFirst = true;             ///< The current music has to start, and cannot just resume.
  std::vector<AudioRow> musicList_;
  std::vector<AudioRow> effectList_;
};

}  // namespace pemo
