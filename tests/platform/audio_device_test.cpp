/*
 * Plays sounds on the real device and judges them by the raw output that SDL's disk driver writes
 * to a file. SDL takes its driver from the environment when it starts its audio, so the variables
 * are set before a device is made. The playback test polls the end of that file until it turns to
 * sound or to silence, and the others read the log.
 */
#include "platform/audio_device.h"

#include "base/log.h"
#include "platform/files.h"
#include "tests/support/poll_until.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

/// The real device, on the driver that writes what would be heard to a file.
class AudioOutput : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir / "heard").c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    const std::string command = "sox -n -r 44100 -c 1 " + (dir / "tone.mp3").string();
    ASSERT_EQ(std::system((command + " synth 0.3 sine 440 gain -6").c_str()), 0);
  }

  /// Waits until the latest half second of output is sound, or is silence.
  bool becomes(bool audible) {
    // Half a second at 44,100 frames of 4 bytes each. Silence needs the whole tail to be zero,
    // while a single other byte counts as sound. A file that is not yet longer than this is
    // neither.
    constexpr std::size_t kTail = 88'200;
    return pollUntil([] {},
                     [&] {
                       const std::string heard = readFile(dir / "heard").value_or("");
                       return heard.size() > kTail &&
                              (heard.find_first_not_of('\0', heard.size() - kTail) != heard.npos) ==
                                  audible;
                     });
  }

  TempDir dir;
  Files files{dir.path(), dir.path()};
  Log log;
};

TEST_F(AudioOutput, MusicAndEffectsAreHeardUntilStopped) {
  const auto device = makeAudioDevice(files, log);
  device->playMusic("tone.mp3", true);
  ASSERT_TRUE(becomes(true));
  device->pauseMusic();
  ASSERT_TRUE(becomes(false));
  device->playMusic("tone.mp3", true);
  ASSERT_TRUE(becomes(true));
  device->setMusicVolume(0);
  ASSERT_TRUE(becomes(false));

  // The music volume is still 0 here, so what is heard is the effect.
  const EffectId loop = device->playEffect("tone.mp3", true);
  ASSERT_TRUE(becomes(true));
  device->stopEffect(loop);
  ASSERT_TRUE(becomes(false));

  device->release();
  // A loop does not end by itself, so if one of the 40 were missed below, the output would not
  // fall silent.
  for (int count = 0; count < 40; ++count) device->playEffect("tone.mp3", true);
  ASSERT_TRUE(becomes(true));
  device->stopAllEffects();
  EXPECT_TRUE(becomes(false));
}

TEST_F(AudioOutput, AbsentAndDamagedSoundsAreLoggedOnce) {
  ASSERT_TRUE(writeFileAtomically(dir / "damaged.mp3", "not a sound at all"));
  auto device = makeAudioDevice(files, log);
  for (const char* sound : {"absent.mp3", "damaged.mp3", "damaged.mp3"}) {
    device->playEffect(sound, false);
  }
  device.reset();
  EXPECT_THAT(log.missingResources(), testing::ElementsAre("absent.mp3"));
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(AudioOutput, NoDeviceMeansSilence) {
  ::setenv("SDL_AUDIODRIVER", "none", 1);
  // SDL has no driver of this name, so no output opens, and the calls must still be accepted
  // without an error in the log.
  auto device = makeAudioDevice(files, log);
  device->playMusic("tone.mp3", true);
  device->stopEffect(device->playEffect("tone.mp3", true));
  device.reset();
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace pemo
