#include "games/framework/audio_base.h"

#include "base/random_source.h"
#include "games/game_mgr.h"
#include "platform/files.h"
#include "services/audio/audio_mgr.h"

namespace pemo {

AudioBase::AudioBase(GameBase& game) : GameCOM(game) {
  on<game_event::onGameReset>([this] { playBgMusic(); });
}

AudioBase::Stop AudioBase::playSound(std::string_view file, std::optional<bool> isMan,
                                     std::optional<int> variants) const {
  std::string name;
  if (isMan) name = *isMan ? "m_" : "f_";
  name += file;
  if (variants) name += std::to_string(context().random.between(1, *variants));
  return playEffect(name, false);
}

AudioBase::Stop AudioBase::playLoop(std::string_view file) const { return playEffect(file, true); }

void AudioBase::stopAllSound() const { context().audio.stopAllEffects(); }

void AudioBase::playMusic(std::string_view file) const {
  const std::string path = pathOf(file);
  if (!context().files.exists(path)) return context().log.print("Warning:  no find: {}", path);
  context().audio.playMusic(path);
}

std::string AudioBase::pathOf(std::string_view file) const {
  return games().getGameAudioPath(file) + ".mp3";
}

AudioBase::Stop AudioBase::playEffect(std::string_view file, bool loop) const {
  const std::string path = pathOf(file);
  require(context().files.exists(path), "no find path: {}", path);
  AudioMgr& audio = context().audio;
  return [&audio, id = audio.playEffectByTag(path, loop)] { audio.stopEffect(id); };
}

void AudioBase::playCommon(std::string_view file) const {
  context().audio.playEffectByTag(fmt::format("res/game/common/audio/{}.mp3", file));
}

}  // namespace pemo
