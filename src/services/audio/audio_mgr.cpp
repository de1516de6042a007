/*
 * Carries out play requests on the device according to the switches and volumes in the store.
 * Settings are read from the store whenever they are needed, and reading one that is unset writes
 * its default. `m_playingBgMscTag` and `bFirst` together decide whether a request resumes the
 * current music or starts it: a pause leaves both alone, while a stop or a release resets them.
 * `instance` applies the volumes and ties pausing and resuming to the app's events.
 */
#include "services/audio/audio_mgr.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "services/events/msg_event.h"

namespace pemo {
namespace {

constexpr std::string_view kTable = "res/config/audio_config.json";
constexpr int kMusicRow = 0;
constexpr int kEffectRow = 1;

constexpr std::string_view kMusicSwitchKey = "AudioSound";
constexpr std::string_view kEffectSwitchKey = "AudioEffect";
constexpr int kSwitchDefault = 0;
constexpr int kSwitchOpen = 1;
constexpr int kSwitchClose = 2;

constexpr std::string_view kMusicVolumeKey = "MusicVol";
constexpr std::string_view kEffectVolumeKey = "soundVol";
// A stored 0 is a real volume, so the mark for unset lies outside 0 to 100.
constexpr int kVolumeUnset = -1;
constexpr int kVolumeAtFirst = 50;
constexpr int kVolumeFull = 100;

std::string withExtension(std::string_view tag) {
  // A dot anywhere in the tag counts: "a/b" becomes "a/b.mp3" and "b.ogg" stays. A tag that was
  // extended once isn't extended again.
  return std::string(tag) + (tag.find('.') == tag.npos ? ".mp3" : "");
}

/// A setting that is still `unset` is stored as `initial` first.
std::int64_t readSetting(KeyValueStore& store, std::string_view key, int unset, int initial) {
  if (store.getInteger(key, unset) == unset) store.setInteger(key, initial);
  return store.getInteger(key);
}

bool readSwitch(KeyValueStore& store, std::string_view key) {
  return readSetting(store, key, kSwitchDefault, kSwitchOpen) == kSwitchOpen;
}

/// False when the switch already stood that way.
bool changeSwitch(KeyValueStore& store, std::string_view key, bool on) {
  if (readSwitch(store, key) == on) return false;
  store.setInteger(key, on ? kSwitchOpen : kSwitchClose);
  return true;
}

int readVolume(KeyValueStore& store, std::string_view key) {
  const std::int64_t stored = readSetting(store, key, kVolumeUnset, kVolumeAtFirst);
  return static_cast<int>(std::clamp<std::int64_t>(stored, 0, kVolumeFull));
}

/// Gives the volume as clamped.
float storeVolume(KeyValueStore& store, std::string_view key, double volume) {
  const double clamped = std::clamp(volume, 0.0, 1.0);
  // The store keeps whole percents while the device gets the exact value: 0.504 is stored as 50
  // and is applied as 0.5 after a restart.
  store.setInteger(key, std::lround(clamped * kVolumeFull));
  return static_cast<float>(clamped);
}

}  // namespace

bool AudioMgr::instance() {
  // The flag is set before the work, so a later call won't repeat it even if a step below throws.
  if (std::exchange(started_, true)) return true;
  log_.guard("audio table", [this] { readTable(); });
  const Volumes volumes = getAudioVolCfg();
  device_.setMusicVolume(static_cast<float>(volumes.music) / kVolumeFull);
  device_.setEffectsVolume(static_cast<float>(volumes.effects) / kVolumeFull);
  events_.regEvent<event::ENTRY_BACK>(this, &AudioMgr::pauseBgMsc);
  events_.regEvent<event::ENTRY_FORE>(this, &AudioMgr::playBgMscFromBackground);
  return true;
}

void AudioMgr::destroyInstance() {
  device_.release();
  forgetMusic();
}

void AudioMgr::freeInstance() {
  destroyInstance();
  started_ = false;
  events_.unRegEventByTarget(this);
}

void AudioMgr::playBgMscByTag(std::string_view tag) {
  if (tag.empty()) return log_.debug("no music to play");
  // The copy matters when `playBgMscFromBackground` calls, because `tag` is then a view of the
  // member assigned below.
  const std::string music = withExtension(tag);
  const bool on = getMscIsOpen();
  if (on && music == m_playingBgMscTag && !bFirst) return device_.resumeMusic();
  if (on) device_.playMusic(music, true);
  m_playingBgMscTag = music;
  // After a request made while the switch is off, the music starts from its beginning once it is
  // switched on, even if it was just paused before.
  bFirst = !on;
}

void AudioMgr::playBgMscFromBackground() { playBgMscByTag(m_playingBgMscTag); }

void AudioMgr::stopBackgroundMusic() {
  device_.stopMusic();
  forgetMusic();
}

std::optional<EffectId> AudioMgr::playEffectByTag(std::string_view tag, bool loop) {
  if (tag.empty()) {
    log_.debug("no effect to play");
    return std::nullopt;
  }
  if (!getEffectIsOpen()) return std::nullopt;
  return device_.playEffect(withExtension(tag), loop);
}

void AudioMgr::stopEffect(std::optional<EffectId> id) {
  // A refused effect has no id, so the result of `playEffectByTag` can be passed on unchecked.
  if (id) device_.stopEffect(*id);
}

bool AudioMgr::getMscIsOpen() { return readSwitch(store_, kMusicSwitchKey); }
bool AudioMgr::getEffectIsOpen() { return readSwitch(store_, kEffectSwitchKey); }

void AudioMgr::setAudioCfgWithSound(bool on) {
  // The new state has to be stored before playing, since `playBgMscByTag` reads the switch again.
  // Setting the same state twice leaves the music alone.
  if (!changeSwitch(store_, kMusicSwitchKey, on)) return;
  if (on) {
    playBgMscByTag(m_playingBgMscTag);
  } else {
    pauseBgMsc();
  }
}

void AudioMgr::setAudioCfgWithEffect(bool on) { changeSwitch(store_, kEffectSwitchKey, on); }

AudioMgr::Volumes AudioMgr::getAudioVolCfg() {
  return {readVolume(store_, kMusicVolumeKey), readVolume(store_, kEffectVolumeKey)};
}

void AudioMgr::setMusicVol(double volume) {
  device_.setMusicVolume(storeVolume(store_, kMusicVolumeKey, volume));
}

void AudioMgr::setEffectVol(double volume) {
  device_.setEffectsVolume(storeVolume(store_, kEffectVolumeKey, volume));
}

void AudioMgr::readTable() {
  // Emptied first so that calling `instance` again after `freeInstance` doesn't list the rows
  // twice.
  musicList_.clear();
  effectList_.clear();
  const Json table = files_.readJson(kTable);
  for (const Json& row : table.items()) {
    const AudioRow sound{.id = row.at("id").asInt(), .name = row.at("name").asString()};
    const int type = row.at("type").asInt();
    if (type == kMusicRow) musicList_.push_back(sound);
    if (type == kEffectRow) effectList_.push_back(sound);
  }
}

void AudioMgr::forgetMusic() {
  m_playingBgMscTag.clear();
  bFirst = true;
}

}  // namespace pemo
