/*
 * Drives the download queue against a fake mirror whose files arrive when a test lets them. A game
 * is offered by publishing one file and holding it back; startUpdate takes one of five slots or
 * queues the tag; release lets the file through and runs frames until the queue has moved on.
 * Reports gather in events and toasts. A tag needs an updater, from offer or updater, before
 * startUpdate accepts it.
 */
#include "base/clock.h"
#include "platform/files.h"
#include "platform/update/disk.h"
#include "services/update/hot_update_manager.h"
#include "tests/support/fake_mirror.h"
#include "tests/support/poll_until.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

using enum HOTUPDATE::Type;
using testing::ElementsAre;

class UpdateQueue : public testing::Test, public Tracked {
 protected:
  UpdateQueue() {
    // The set is looked up at each question, so tests can hold or release a file in the middle of
    // a download.
    http.holds = [this](const std::string& url) { return held.contains(url); };
    manager.events().regEvent<HOTUPDATE>(
        this, "note", [this](const HOTUPDATE& event) { events.push_back(event); });
  }

  static UpdateRequest request(const std::string& tag) {
    return UpdateRequest::game("http://mirror/", tag);
  }
  // Gives the same client for a tag each time, so tests can ask for it anew instead of keeping
  // references.
  HotUpdateClient& updater(const std::string& tag) { return manager.getUpdate(request(tag)); }

  /// A game whose one file does not come until `release`.
  HotUpdateClient& offer(const std::string& tag, std::string_view version = "1.0.1") {
    http.publish(request(tag).url, version, {{"data", std::string(2048, 'x')}});
    held.insert(request(tag).url + "data");
    return updater(tag);
  }

  // Fills every slot with downloads that cannot finish, so whatever is started next has to wait.
  void startFive() {
    for (const char* tag : {"a", "b", "c", "d", "e"}) {
      offer(tag);
      EXPECT_TRUE(manager.startUpdate(tag));
    }
  }

  // The mirror is polled first, so that the manager can act on its replies within the same frame.
  void frame() {
    http.poll();
    manager.poll();
  }

  void frames() {
    for (int i = 0; i < 10; ++i) frame();
  }

  // Waits for the tag to reach the outcome, then runs ten more frames in which the freed slot can
  // pass to the next tags. For a failure, pass FAILED, or the wait for FINISH is in vain.
  void release(const std::string& tag, UPDATE_STATUS outcome = UPDATE_STATUS::FINISH) {
    held.erase(request(tag).url + "data");
    EXPECT_TRUE(pollUntil([this] { frame(); }, [&] { return updater(tag).status() == outcome; }));
    frames();
  }

  TempDir dir;
  Log log;
  SimulatedClock clock;
  Disk disk;
  FakeMirror http;
  Files files{dir / "app", dir / "data"};
  std::vector<std::string> toasts;
  HotUpdateManager manager{{files, disk, http, clock, log},
                           [this](const std::string& text) { toasts.push_back(text); }};
  std::set<std::string> held;
  std::vector<HOTUPDATE> events;
};

// Kilobytes are rounded up, so 1 byte is 1KB and 1,000,000 / 1024 = 976.6 gives 977KB. Megabytes
// divide by 1024 * 1024 although the switch comes at a million, hence 0.95M for 1,000,001.
TEST(SizeText, TurnsToMegabytesAboveAMillion) {
  EXPECT_THAT((std::array{sizeText(0), sizeText(1), sizeText(1'000'000), sizeText(1'000'001),
                          sizeText(52'428'800)}),
              ElementsAre("0KB", "1KB", "977KB", "0.95M", "50.00M"));
}

TEST_F(UpdateQueue, RunsFiveAtATimeAndTheRestInOrder) {
  EXPECT_FALSE(manager.startUpdate("unknown"));
  startFive();
  // Asking for "f" again while it waits is accepted and does not cost it its place ahead of "g".
  for (const char* tag : {"f", "g", "f"}) {
    offer(tag);
    EXPECT_TRUE(manager.startUpdate(tag));
  }
  frames();
  // A running tag is neither started again nor counted as waiting.
  EXPECT_FALSE(manager.startUpdate("a"));
  EXPECT_FALSE(manager.checkIswaitingLoad("a"));
  EXPECT_EQ(manager.getNextUpdate(), "f");

  release("c");
  EXPECT_TRUE(updater("f").isUpdating());
  EXPECT_TRUE(manager.checkIswaitingLoad("g"));
  EXPECT_TRUE(files.exists("res/game/c/data"));
}

TEST_F(UpdateQueue, ATagThatProvesCurrentPassesItsTurnOn) {
  startFive();
  // 1.0.0 is the version already installed, so these two have nothing to download.
  for (const char* tag : {"checked", "current"}) offer(tag, "1.0.0");
  offer("last");
  for (const char* tag : {"checked", "current", "last"}) manager.startUpdate(tag);

  // This tag learns that it is current while it still waits, and leaves the queue. It never held a
  // slot, so its leaving must not let another tag start.
  updater("checked").checkUpdate();
  frames();
  EXPECT_EQ(manager.getNextUpdate(), "current") << "no sixth download may start";

  // The one free slot goes to "current", which proves up to date and passes it straight on to
  // "last".
  release("a");
  EXPECT_TRUE(updater("current").isUpdated());
  EXPECT_TRUE(updater("last").isUpdating());
  EXPECT_EQ(manager.getNextUpdate(), "");
}

TEST_F(UpdateQueue, ATagThatTheMirrorLacksPassesItsTurnOn) {
  startFive();
  // Nothing is published for this tag, so its check ends in an error; the slot must not be lost
  // with it.
  updater("absent");
  offer("last");
  for (const char* tag : {"absent", "last"}) manager.startUpdate(tag);
  release("a");
  EXPECT_EQ(updater("absent").status(), UPDATE_STATUS::ERROR);
  EXPECT_TRUE(updater("last").isUpdating());
  EXPECT_EQ(manager.getNextUpdate(), "");
}

TEST_F(UpdateQueue, AFailedTagIsTriedAgainWhenAnotherFinishes) {
  startFive();
  // The file vanishes from the mirror before it is released, so the download already under way
  // fails.
  http.contents.erase(request("a").url + "data");
  release("a", UPDATE_STATUS::FAILED);
  EXPECT_EQ(events.back().eventType, UPDATE_FAILED);
  EXPECT_EQ(events.back().totalSize, 2048u);
  // The failed tag has gone back to waiting, and the slot that "b" frees gives it another try.
  release("b");
  EXPECT_TRUE(updater("a").isUpdating());
}

TEST_F(UpdateQueue, AKnownStateIsReportedInsideTheCall) {
  HotUpdateClient& game = offer("a");
  // The tag alone identifies an updater: another mirror address still yields the existing one.
  EXPECT_EQ(&manager.getUpdate(UpdateRequest::game("http://other/", "a")), &game);
  // No frame runs between the check and the look at events, so at(0) throws if the report was put
  // off.
  const auto repeated = [&] {
    events.clear();
    game.checkUpdate();
    return events.at(0).eventType;
  };
  game.checkUpdate();
  frames();
  EXPECT_EQ(repeated(), NEW_VERSION_FOUND);
  EXPECT_EQ(game.getLocalVersion() + " " + game.getRemoteVersion(), "1.0.0 1.0.1");
  game.startUpdate();
  EXPECT_EQ(repeated(), UPDATE_PROGRESSION);
  release("a");
  EXPECT_EQ(repeated(), ALREADY_UP_TO_DATE);
  EXPECT_EQ(game.getLocalVersion() + " " + game.getDownloadSize(), "1.0.1 2KB");
}

TEST_F(UpdateQueue, AReleasedUpdaterEndsItsDownload) {
  offer("a").startUpdate();
  frames();
  ASSERT_TRUE(http.busy());
  // The updater is asked for by tag again afterwards, so the test uses no reference from before
  // the release. One frame must be enough to end the transfer.
  updater("a").realseHotUpdate();
  frame();
  EXPECT_FALSE(http.busy() || manager.busy());
  EXPECT_FALSE(updater("a").isUpdating());
}

TEST_F(UpdateQueue, RefusesWithAToastAtFiveHundred) {
  // Runs 501 times: tags 0 to 499 are accepted, running or waiting, and tag 500 is refused with
  // the single toast.
  for (int i = 0; i <= 500; ++i) {
    updater(std::to_string(i));
    ASSERT_EQ(manager.startUpdate2(std::to_string(i)), i < 500);
  }
  EXPECT_THAT(toasts, ElementsAre("正在下载，请稍后..."));
}

}  // namespace
}  // namespace pemo
