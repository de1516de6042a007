/*
 * Plays one piece of music and up to 32 effects, opening the output on first use. Decoded effects
 * are shared between the cache and the channels, so trimming the cache never frees a sound that a
 * channel still holds. Volumes are kept in fields and applied again once the output opens, so they
 * may be set at any time.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "base/error.h"

namespace pemo {

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kCacheLimit = 24 << 20;  // A little over two minutes of sound.
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int levelOf(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

void Mixer::playMusic(const fs::path& file, bool loop) {
  if (!open()) return;
  // The old music stops before the new file loads, so a file that fails leaves silence.
  stopMusic();
  music_ = Mix_LoadMUS(file.c_str());
  require(music_ != nullptr, "{}: {}", file.string(), Mix_GetError());
  Mix_PlayMusic(music_, loop ? kForEver : 0);
}

void Mixer::playEffect(const fs::path& file, bool loop, EffectId id) {
  if (!open()) return;
  // Decoding comes first: if it throws, no channel has been disturbed.
  auto chunk = decode(file);
  const int index = pickChannel();
  Mix_PlayChannel(index, chunk.get(), loop ? kForEver : 0);
  // The channel's previous sound is let go only now, after the mixer has switched to the new one.
  channels_[index] = {std::move(chunk), id, loop};
}

void Mixer::preloadEffect(const fs::path& file) {
  // The result may be dropped, since the cache keeps it for `playEffect`.
  if (open()) decode(file);
}

void Mixer::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

void Mixer::stopMusic() {
  if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
}

void Mixer::stopEffect(EffectId id) {
  for (int index = 0; index < kChannelCount; ++index) {
    // The chunk check skips channels that were never used, whose id is only the default.
    if (channels_[index].chunk && channels_[index].id == id) Mix_HaltChannel(index);
  }
}

void Mixer::stopAllEffects() {
  if (output_ == Output::open) Mix_HaltChannel(kAllChannels);
  channels_ = {};
}

void Mixer::setMusicVolume(float volume) {
  musicVolume_ = volume;
  applyVolumes();
}

void Mixer::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  applyVolumes();
}

void Mixer::release() {
  stopMusic();
  stopAllEffects();
  cache_.clear();
  cachedBytes_ = 0;
  // By now all sounds are freed, as they must be before the audio closes. Going back to `closed`,
  // even from `absent`, lets the next sound try again.
  if (std::exchange(output_, Output::closed) != Output::open) return;
  Mix_CloseAudio();
  Mix_Quit();
}

bool Mixer::open() {
  if (output_ == Output::closed) {
    const bool opened = SDL_WasInit(SDL_INIT_AUDIO) != 0 &&
                        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    output_ = opened ? Output::open : Output::absent;
    if (opened) Mix_AllocateChannels(kChannelCount);
    applyVolumes();
  }
  return output_ == Output::open;
}

void Mixer::applyVolumes() {
  if (output_ != Output::open) return;
  Mix_VolumeMusic(levelOf(musicVolume_));
  Mix_Volume(kAllChannels, levelOf(effectsVolume_));
}

std::shared_ptr<Mix_Chunk> Mixer::decode(const fs::path& file) {
  if (!cache_.contains(file)) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    require(chunk != nullptr, "{}: {}", file.string(), Mix_GetError());
    cachedBytes_ += chunk->alen;
    // The new sound is counted but not yet in the map, so it cannot be evicted itself. At 20 MiB,
    // adding 6 makes 26, and dropping a stalest entry of 3 leaves 23. A sound above the limit
    // empties the cache and is still kept.
    trimCache();
    cache_[file].chunk.reset(chunk, Mix_FreeChunk);
  }
  Decoded& decoded = cache_[file];
  decoded.lastUse = ++uses_;
  return decoded.chunk;
}

void Mixer::trimCache() {
  while (cachedBytes_ > kCacheLimit && !cache_.empty()) {
    const auto stalest =
        std::ranges::min_element(cache_, {}, [](auto& entry) { return entry.second.lastUse; });
    cachedBytes_ -= stalest->second.chunk->alen;
    cache_.erase(stalest);
  }
}

/// A free channel, or else that of the oldest effect, sparing the looping ones.
int Mixer::pickChannel() const {
  for (int index = 0; index < kChannelCount; ++index) {
    if (!Mix_Playing(index)) return index;
  }
  // False sorts before true: among a looping 3 and plain 7 and 9, it picks 7. If all loop, the
  // lowest id gives way.
  const auto oldest = std::ranges::min_element(
      channels_, {}, [](const Channel& channel) { return std::pair(channel.loop, channel.id); });
  return static_cast<int>(oldest - channels_.begin());
}

}  // namespace pemo
