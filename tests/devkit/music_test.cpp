/*
 * Switches the background music off and on against a silent audio device, and checks both the
 * track that is playing and the flag saved on disk.
 */
#include "tools/devkit/music.h"

#include <gtest/gtest.h>

#include "platform/silent_audio.h"
#include "tests/support/temp_dir.h"

namespace pemo::devkit {
namespace {

TEST(Music, TheSwitchIsSavedAndBringsTheTrackBack) {
  const TempDir dir;
  ASSERT_TRUE(writeFileAtomically(dir / "res/theme.mp3", "sound"));
  const Files files(dir.path(), dir.path());
  const SimulatedClock clock;
  Log log;
  SilentAudio audio(files, log);
  DB db(files, clock, log);
  Music music(audio, db, files, clock, log);
  // Opens a second database from the same directory, so it sees what was written to disk rather
  // than what db holds in memory.
  const auto savedOff = [&] {
    return DB(files, clock, log).getRoot().flags.contains("stopBackgroundMusic");
  };

  EXPECT_FALSE(music.playEffect("res/absent.mp3"));
  music.playBackgroundMusic("res/theme.mp3");
  music.clickBackgroundMusicButton();
  EXPECT_EQ(audio.record().music, "");
  EXPECT_TRUE(savedOff());
  music.clickBackgroundMusicButton();
  EXPECT_EQ(audio.record().music, "res/theme.mp3");
  EXPECT_FALSE(savedOff());
}

}  // namespace
}  // namespace pemo::devkit
