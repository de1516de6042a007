/*
 * Looks for a sound among the files before handing it to the audio device, and logs how long
 * preloading and starting music take. The two button handlers flip a flag in the database, act on
 * its new state and save at once. The last background track started is remembered so that the
 * music button can start it again.
 */
#include "tools/devkit/music.h"

namespace pemo::devkit {

std::optional<EffectId> Music::playEffect(std::string_view name) {
  if (!found(name)) return std::nullopt;
  log_.print("播放音效 {}", name);
  return audio_.playEffect(name, false);
}

void Music::stopEffect(std::optional<EffectId> id) {
  if (id) audio_.stopEffect(*id);
}

void Music::preloadBackgroundMusic(std::string_view name) {
  if (!found(name)) return;
  const double start = clock_.elapsed();
  audio_.preloadMusic(name);
  log_.print("预加载{}耗时{:.3f}秒", name, clock_.elapsed() - start);
}

void Music::playBackgroundMusic(std::string_view name) {
  if (!found(name)) return;
  log_.print("播放背景音乐 {}", name);
  const double start = clock_.elapsed();
  audio_.playMusic(name, true);
  track_ = std::string(name);
  log_.print("耗时{:.3f}秒", clock_.elapsed() - start);
}

void Music::clickBackgroundMusicButton() {
  if (toggle("stopBackgroundMusic")) {
    stopBackgroundMusic();
  } else if (!track_.empty()) {
    playBackgroundMusic(track_);
  }
  db_.save();
}

void Music::clickEffectMusicButton() {
  if (toggle("stopEffectMusic")) audio_.stopAllEffects();
  db_.save();
}

bool Music::found(std::string_view name) {
  const bool exists = files_.exists(name);
  if (!exists) log_.print("找不到资源{}", name);
  return exists;
}

bool Music::toggle(const std::string& flag) {
  DB::Fields& flags = db_.getRoot().flags;
  // If the flag was there, erase returns 1 and the result is false; otherwise emplace adds it and
  // returns true.
  return flags.erase(flag) == 0 && flags.emplace(flag, true).second;
}

}  // namespace pemo::devkit
