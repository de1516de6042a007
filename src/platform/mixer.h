#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/audio_device.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace pemo {

/// SDL_mixer with a bounded cache of decoded effects. Its calls may take long, and must all come
/// from one thread. It opens the output at the first sound, and does nothing if there is none.
class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() { release(); }

  /// These three throw when the file is no sound.
  void playMusic(const std::filesystem::path& file, bool loop);
  void playEffect(const std::filesystem::path& file, bool loop, EffectId id);
  void preloadEffect(const std::filesystem::path& file);

  void pauseMusic();
  void resumeMusic();
  void stopMusic();
  void stopEffect(EffectId id);
  void stopAllEffects();
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  void release();

 private:
  enum class Output { closed, open, absent };

  struct Decoded {
    std::shared_ptr<Mix_Chunk> chunk;
    std::uint64_t lastUse = 0;
  };

  struct Channel {
    std::shared_ptr<Mix_Chunk> chunk;  ///< Keeps a sound playing that has left the cache.
    EffectId id{};
    bool loop = false;
  };

  static constexpr int kChannelCount = 32;

  bool open();
  void applyVolumes();
  std::shared_ptr<Mix_Chunk> decode(const std::filesystem::path& file);
  void trimCache();
  int pickChannel() const;

  Output output_ = Output::closed;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  _Mix_Music* music_ = nullptr;
  std::array<Channel, kChannelCount> channels_;
  std::map<std::filesystem::path, Decoded> cache_;
  std::size_t cachedBytes_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace pemo
