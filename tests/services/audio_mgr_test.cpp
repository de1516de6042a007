/*
 * Runs AudioMgr against a silent device that records what would be heard, with a real store and
 * event bus around it. Calls on the manager and the background and foreground events change the
 * device, the store or both, and the tests compare the two sides. SetUp calls instance first,
 * which stores defaults and brings the manager into service; freeInstance undoes its
 * registrations, so a restart can be played through on the same store.
 */
#include "services/audio/audio_mgr.h"

#include "base/log.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/silent_audio.h"
#include "services/events/msg_event.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

class Audio : public testing::Test {
 protected:
  void SetUp() override { audio.instance(); }

  /// The music, how often any was started, and whether it is heard.
  std::string music() const {
    // Gives, for example, "a.mp3 1 paused". With no music the name is empty and the count remains,
    // as in " 2".
    return fmt::format("{} {}{}", heard.music, heard.musicStarts,
                       heard.musicPaused ? " paused" : "");
  }

  TempDir dir;
  Log log;
  Files files{programDir(), dir.path()};
  KeyValueStore store{dir / "store.db", log};
  MsgEvent events{log};
  SilentAudio device{files, log};
  // A reference to the live record, so each check sees the device as it is at that moment. It is
  // declared after the device because it is bound from it.
  const SilentAudio::Record& heard = device.record();
  AudioMgr audio{device, store, events, files, log};
};

TEST_F(Audio, TheFirstStartStoresTheDefaults) {
  EXPECT_EQ(store.getInteger("MusicVol"), 50);
  EXPECT_EQ(store.getInteger("soundVol"), 50);
  EXPECT_EQ(heard.effectsVolume, 0.5F);
  EXPECT_TRUE(audio.getMscIsOpen());
  EXPECT_EQ(store.getInteger("AudioSound"), 1);
  EXPECT_EQ(audio.musicList().size(), 10);
  EXPECT_EQ(audio.effectList().size(), 21);
}

TEST_F(Audio, TheCurrentMusicResumesAndAnyOtherStarts) {
  audio.playMusic("a");
  EXPECT_TRUE(heard.musicLoops);
  events.sendEvent(event::ENTRY_BACK{});
  EXPECT_EQ(music(), "a.mp3 1 paused");
  events.sendEvent(event::ENTRY_FORE{});
  EXPECT_EQ(music(), "a.mp3 1");
  // "a" and "a.mp3" name the same track, so this must not restart it: the count stays at 1.
  audio.playMusic("a.mp3");
  EXPECT_EQ(music(), "a.mp3 1");
  audio.playMusic("b.wav");
  EXPECT_EQ(music(), "b.wav 2");
  audio.stopBackgroundMusic();
  // After a stop there is nothing to resume, so coming back from the background starts no music
  // and the count stays at 2.
  audio.playBgMscFromBackground();
  EXPECT_EQ(music(), " 2");
  audio.playMusic("b.wav");
  EXPECT_EQ(music(), "b.wav 3");
}

TEST_F(Audio, TheMusicSwitchPausesAndRemembers) {
  audio.playMusic("a");
  audio.setAudioCfgWithSound(false);
  EXPECT_EQ(music(), "a.mp3 1 paused");
  audio.setAudioCfgWithSound(true);
  EXPECT_EQ(music(), "a.mp3 1");

  // Music asked for while the switch is off is just remembered: the device keeps "a" paused, and
  // turning the switch on starts "b" as the second start.
  audio.setAudioCfgWithSound(false);
  audio.playMusic("b");
  audio.playBgMscFromBackground();
  EXPECT_EQ(music(), "a.mp3 1 paused");
  audio.setAudioCfgWithSound(true);
  EXPECT_EQ(music(), "b.mp3 2");
}

TEST_F(Audio, TheEffectsSwitchStopsOnlyNewEffects) {
  const auto loop = audio.playEffect("spin", true);
  audio.setAudioCfgWithEffect(false);
  EXPECT_EQ(store.getInteger("AudioEffect"), 2);
  // The refused effect yields a handle that stopEffect must accept. The loop started earlier goes
  // on until it is stopped by its own handle.
  audio.stopEffect(audio.playEffect("click"));
  EXPECT_THAT(heard.effects, testing::ElementsAre("spin.mp3"));
  EXPECT_EQ(heard.loopingEffects.size(), 1);
  audio.stopEffect(loop);
  EXPECT_EQ(heard.loopingEffects.size(), 0);

  // A stored 3 silences effects too, and the refusal must leave the value as it found it.
  store.setInteger("AudioEffect", 3);
  EXPECT_FALSE(audio.playEffect("click"));
  EXPECT_EQ(store.getInteger("AudioEffect"), 3);
}

TEST_F(Audio, VolumesAreClampedAndSurviveARestart) {
  // 0.29 guards the rounding: as a double, 0.29 * 100 falls just below 29, so cutting off the
  // fraction would store 28.
  for (const auto& [asked, stored] : {std::pair{1.5, 100}, {0.29, 29}, {-0.2, 0}}) {
    audio.setMusicVol(asked);
    EXPECT_EQ(audio.getAudioVolCfg().music, stored);
  }
  audio.freeInstance();
  EXPECT_EQ(events.registrationCount(), 0);
  // The device is set to full volume between the two lives of the manager, so the 0 expected below
  // can come from nowhere but the store.
  device.setMusicVolume(1);
  audio.instance();
  EXPECT_EQ(heard.musicVolume, 0);
}

}  // namespace
}  // namespace pemo
