/*
 * Plays the reel stop effect and the big win sounds, where level 1 alone has no number in its
 * name.
 */
#include "games/zorav/audio.h"

#include "games/game_mgr.h"
#include "services/audio/audio_mgr.h"

namespace pemo::zorav {

void Audio::playStopRoll() const {
  context().audio.playEffect(games().getGameAudioPath("roll1.wav"));
}

Audio::Stop Audio::playBigWins(int level) const {
  return playSound(level == 1 ? "bigwin" : fmt::format("bigwin_{}", level));
}

}  // namespace pemo::zorav
