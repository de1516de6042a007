/*
 * Keeps a record of the music and effects asked for and sounds nothing, while playing and
 * preloading both go through `expect`, which logs a sound that the files lack.
 */
#include "platform/silent_audio.h"

#include "base/log.h"
#include "platform/files.h"

namespace pemo {
namespace {
constexpr std::size_t kEffectsKept = 1000;
}

void SilentAudio::playMusic(std::string_view sound, bool loop) {
  expect(sound);
  record_.music = sound;
  record_.musicLoops = loop;
  record_.musicPaused = false;
  ++record_.musicStarts;
}

EffectId SilentAudio::playEffect(std::string_view sound, bool loop) {
  expect(sound);
  const EffectId id{++effectCount_};
  // At 1000 entries the oldest makes room, so the list never grows beyond that.
  if (record_.effects.size() == kEffectsKept) record_.effects.pop_front();
  record_.effects.emplace_back(sound);
  if (loop) record_.loopingEffects.emplace(id, sound);
  return id;
}

void SilentAudio::release() {
  stopMusic();
  stopAllEffects();
}

void SilentAudio::expect(std::string_view sound) {
  if (!files_.exists(sound)) log_.missing(sound);
}

}  // namespace pemo
