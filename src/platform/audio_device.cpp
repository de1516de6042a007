/*
 * Plays sound from a single worker thread. A public call finds its file, queues a command and
 * returns; work() runs the commands in order on a Mixer that exists only on that thread. Errors
 * travel back through faults_ and reach the log at the next call. mutex_ guards the two queues,
 * while the effect counter and the set of reported faults are used only on the caller's side.
 */
#include "platform/audio_device.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <SDL2/SDL.h>

#include "base/log.h"
#include "platform/files.h"
#include "platform/mixer.h"

namespace pemo {
namespace {

/// Hands each call, in order, to a thread that owns the mixer, so that neither opening the output
/// nor decoding a sound holds up a frame.
class SystemAudio final : public AudioDevice {
 public:
  SystemAudio(const Files& files, Log& log)
      : files_(files), log_(log), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!started_) log_.print("no sound: {}", SDL_GetError());
    // Started in the body, when the queue, the mutex and the flag it uses are all built. It runs
    // even without sound, so calls are queued and drained in the same way.
    worker_ = std::thread([this] {
      work();
      SDL_TLSCleanup();  // SDL does this by itself only for its own threads.
    });
  }

  ~SystemAudio() override {
    // The empty command goes to the back of the queue, so the worker first runs what was posted
    // before it. Its last faults can be logged only after the join, and SDL's audio is shut down
    // once the mixer is gone.
    post(nullptr);
    worker_.join();
    reportFaults();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(std::string_view sound, bool loop) override {
    // The old music stops even when the new file is absent.
    stopMusic();
    // The path and the flag are copied into the command, because it runs after this call has
    // returned.
    if (const auto file = locate(sound)) post([=](Mixer& mixer) { mixer.playMusic(*file, loop); });
  }

  void pauseMusic() override { post(&Mixer::pauseMusic); }
  void resumeMusic() override { post(&Mixer::resumeMusic); }
  void stopMusic() override { post(&Mixer::stopMusic); }

  EffectId playEffect(std::string_view sound, bool loop) override {
    // An id is spent even on an absent sound. The first is 1, so 0 is never handed out.
    const EffectId id{++effectCount_};
    if (const auto file = locate(sound)) {
      post([=](Mixer& mixer) { mixer.playEffect(*file, loop, id); });
    }
    return id;
  }

  void stopEffect(EffectId id) override {
    post([id](Mixer& mixer) { mixer.stopEffect(id); });
  }

  void stopAllEffects() override { post(&Mixer::stopAllEffects); }

  // Looks the file up only for the log entry if it is absent.
  void preloadMusic(std::string_view sound) override { locate(sound); }

  void preloadEffect(std::string_view sound) override {
    if (const auto file = locate(sound)) post([=](Mixer& mixer) { mixer.preloadEffect(*file); });
  }

  void setMusicVolume(float volume) override {
    post([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
  }

  void setEffectsVolume(float volume) override {
    post([volume](Mixer& mixer) { mixer.setEffectsVolume(volume); });
  }

  void release() override { post(&Mixer::release); }

 private:
  /// An empty one ends the worker.
  using Command = std::function<void(Mixer&)>;

  std::optional<std::filesystem::path> locate(std::string_view sound) {
    auto file = files_.locate(sound);
    if (!file) log_.missing(sound);
    return file;
  }

  void post(Command command) {
    // Must come before the lock: reportFaults() takes the same mutex, which a thread cannot lock
    // twice.
    reportFaults();
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
  }

  /// The log belongs to the frame's thread, so the worker's faults wait for the next call.
  void reportFaults() {
    const std::lock_guard lock(mutex_);
    for (const std::string& fault : std::exchange(faults_, {})) {
      // The same text is logged once, however often the fault recurs.
      if (reported_.insert(fault).second) log_.error("sound", fault);
    }
  }

  void work() {
    Mixer mixer;
    while (const Command command = nextCommand()) {
      // An exception that left the thread would end the program; caught here, it costs one
      // command. The lock is not held while a command runs, so posting need not wait for a decode.
      try {
        command(mixer);
      } catch (const std::exception& failure) {
        const std::lock_guard lock(mutex_);
        faults_.emplace_back(failure.what());
      }
    }
  }

  Command nextCommand() {
    std::unique_lock lock(mutex_);
    // The condition covers wake-ups without cause and commands posted before the wait began.
    posted_.wait(lock, [this] { return !commands_.empty(); });
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
  }

  const Files& files_;
  Log& log_;
  bool started_;
  std::uint64_t effectCount_ = 0;
  std::set<std::string> reported_;

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Command> commands_;
  std::vector<std::string> faults_;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<AudioDevice> makeAudioDevice(const Files& files, Log& log) {
  return std::make_unique<SystemAudio>(files, log);
}

}  // namespace pemo
