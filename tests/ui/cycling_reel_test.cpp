/*
 * Checks a single reel and a board of three, from the first lift to the resting keys. A reel is
 * started, given time with run(), stopped with the keys it must show, and then read slot by slot
 * from the bottom; the board turns ids, which run in rows from the top left, into a column and a
 * slot. Finish times come from the fixture's stopwatch, which restarts when its callback is made,
 * so it has to be made right at the stop.
 */
#include "services/session/user_data.h"
#include "tests/ui/reel_fixture.h"
#include "ui/reels/ui_roll_control.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Keys = std::vector<int>;

// Holds one reel of six slots, 160 apart, with the lowest at y 80. The reel is optional so that
// build() can replace it with another configuration in the middle of a test.
class CyclingReel : public ReelTest {
 protected:
  CyclingReel() { build(reel_art::column(160)); }

  void build(UIRoll::Config config) { reel.emplace(config, panel, random, Keys(7, 5)); }

  /// The keys of the slots from 1 up, whose cells must stand on them and be clear.
  Keys atRest(int count) {
    Keys keys;
    for (int slot = 1; slot <= count; ++slot) {
      const NDGrid& cell = reel->findIconByGridIndex(slot);
      EXPECT_EQ(cell.position(), (Vec2{250, reel->getGridPosY(slot)})) << slot;
      // A blurred cell has another picture path, so this comparison also proves that the blur is
      // gone.
      EXPECT_EQ(cell.getNdIcon().picturePath(),
                fmt::format("res/reels/icon_{}.png", cell.getIconKey()));
      keys.push_back(cell.getIconKey());
    }
    return keys;
  }

  const Keys result{7, 8, 9};
  std::optional<UIRoll> reel;
};

TEST_F(CyclingReel, EveryStopEndsOnItsKeysInItsTimeEvenDuringTheLift) {
  struct Case {
    std::function<void(UIRoll::Callback)> stop;
    float seconds;
    std::optional<int> rollIndex;
  };
  // The lambdas reach the reel through the fixture, so they stop whichever reel build() made last.
  const Case cases[] = {
      {[&](auto done) { reel->stopRoll(result, done); }, 0.502f},
      {[&](auto done) { reel->stopRoll(result, done, 3); }, 0.515f},
      {[&](auto done) { reel->stopRoll(result, done); }, 0.41f, 2},
      {[&](auto done) { reel->stopRollSlow(result, done); }, 2.745f},
      {[&](auto done) { reel->stopRollSlow(result, done); }, 2.745f, 5},
      {[&](auto done) { reel->quickStopRoll(result, done); }, 0.15f},
  };
  for (const auto& [stop, seconds, rollIndex] : cases) {
    // The first value stops the reel while it is still being lifted, the second in full spin. The
    // time to rest must be the same for both.
    for (const float spinSeconds : {0.05f, 0.6f}) {
      SCOPED_TRACE(fmt::format("{} s after {} s", seconds, spinSeconds));
      auto config = reel_art::column(160);
      config.rollIndex = rollIndex;
      build(config);
      // A rollIndex of 2 shifts the slots down by half a cell, from 80 to 0; 5 leaves them where
      // they are.
      EXPECT_EQ(reel->getGridPosY(1), rollIndex == 2 ? 0 : 80);
      reel->startRoll();
      run(spinSeconds);
      stop(stopwatch());
      // The extra 0.2 s would bring a second callback to light.
      run(seconds + 0.2f);
      EXPECT_THAT(calls, ElementsAre(at(seconds)));
      EXPECT_EQ(atRest(3), result);
    }
  }
}

TEST_F(CyclingReel, TheLiftInStepLastsWholeSteps) {
  NDGrid& cell = reel->findIconByGridIndex(3);
  panel.startCoroutine(reel->startRollInStep());
  frames(4);
  // Slot 3 rests at 80 + 2 * 160 = 400. The lift adds 60 evenly over 0.07313 s, and the cell is
  // back on its place, still clear, before the spin blurs it one frame later.
  EXPECT_NEAR(cell.position().y, 400 + 60 * now / 0.07313f, 0.1f);
  frames(2);
  EXPECT_EQ(cell.position().y, 400);
  EXPECT_FALSE(cell.isBlurred());
  frames(1);
  EXPECT_TRUE(cell.isBlurred());
}

TEST_F(CyclingReel, AfterAnInstantStopOnlyAClearedRoundStopsAgain) {
  reel->startRoll();
  run(0.5f);
  // There are more keys than slots; the last two have no cell to go to.
  reel->instantStopRoll(Keys{1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_THAT(atRest(6), ElementsAre(1, 2, 3, 4, 5, 6));
  // The round already counts as stopped, so this call still puts its keys in place but does not
  // call back. onRoundClear() makes the next stop count again.
  reel->stopRoll(result, stopwatch());
  run(1);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(atRest(3), result);

  reel->onRoundClear();
  reel->stopRoll(result, stopwatch());
  run(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CyclingReel, RemovedCellsComeBackOnTop) {
  reel->instantStopRoll(Keys{1, 2, 3, 4, 5, 6});
  NDGrid& lowest = reel->findIconByGridIndex(1);
  NDGrid& third = reel->findIconByGridIndex(3);
  reel->removeGridIcon(1);
  reel->removeGridIcon(2);
  // A removed cell is reused, not destroyed: it waits above the six slots, at index 7, until
  // fallDown() gives it a key and a place.
  EXPECT_EQ(lowest.getIndex(), 7);
  reel->fallDown(Keys{3, 4, 5, 6, 8, 9});
  // The third cell drops into slot 1 and overshoots its rest at 80 by 15 before it settles.
  run(0.1f);
  EXPECT_EQ(third.position().y, 80 - 15);
  run(0.25f);
  EXPECT_THAT(atRest(6), ElementsAre(3, 4, 5, 6, 8, 9));
  // Four cells stayed, so they take slots 1 to 4 and the first one removed becomes the fifth.
  EXPECT_EQ(lowest.getIndex(), 5);

  EXPECT_EQ(failureOf([&] { reel->swicthGridIcon(7, 1); }), "no find gird_index:7");
  EXPECT_EQ(failureOf([&] { reel->swicthGridIcon(1, 15); }), "icon_key:15");
}

TEST_F(CyclingReel, GoldenBlurFollowsThePlayersFlags) {
  struct Case {
    bool firstFreeRoll, startShowsGold;
    int rollcol;
    const char* blur;
  };
  // Golden pictures have keys in the twenties. Only the row with both flags set and column 1 blurs
  // plainly; with the same flags column 3 is golden again.
  for (const Case& test : {Case{false, false, 1, "2[1-9]"}, Case{true, true, 1, "[1-9]"},
                           Case{true, true, 3, "2[1-9]"}}) {
    SessionRecord user;
    user.isFirstRollInFreeGame = test.firstFreeRoll;
    user.isStartShowGoldnMahjong = test.startShowsGold;
    build(reel_art::column(160));
    reel->startRoll({true, test.rollcol, &user});
    run(0.3f);
    // MatchesRegex compares the whole path, so "[1-9]" cannot pass for a golden key of two digits.
    EXPECT_THAT(reel->findIconByGridIndex(2).getNdIcon().picturePath(),
                testing::MatchesRegex(fmt::format(".*blur_{}.png", test.blur)));
    reel->stopRoll(Keys{5, 23});
    run(0.6f);
    // A golden stop turns the plain 5 into 25 and leaves 23 as it is, whichever blur came before.
    EXPECT_THAT(atRest(2), ElementsAre(25, 23));
  }
}

// Three columns of one board, whose stop callback writes its arguments to `events` and the time to
// `calls`. The panels are declared before the board because members are built in that order and
// the board takes them.
class CyclingBoard : public ReelTest {
 protected:
  using State = UIRollControl::State;

  CyclingBoard() {
    board.setStopRollCallFunc([this](int count, bool isAll, std::optional<float> interval) {
      events.push_back(fmt::format("{} {} {}", count, isAll, interval.has_value()));
      calls.push_back(now);
    });
  }

  Keys shown() {
    Keys keys;
    for (int id = 1; id <= 9; ++id) keys.push_back(board.findGridById(id).getIconKey());
    return keys;
  }

  const Keys result{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<Node*, 3> panels{&panel.add(), &panel.add(), &panel.add()};
  UIRollControl board{reel_art::column(160, false), panels, random};
};

TEST_F(CyclingBoard, AStopWaitsForTheStartAndThenStopsTheColumnsInTurn) {
  panel.startCoroutine(board.startRoll(0.1f));
  // Both coroutines start together, so the stop is asked for before the columns spin. It has to
  // wait until the start is done, or it would be lost.
  panel.startCoroutine(board.stopRoll(result, 0));
  run(0.3f);
  EXPECT_TRUE(board.checkState(State::roll));
  EXPECT_FALSE(board.findGridById(1).isBlurred());
  run(0.1f);
  EXPECT_TRUE(board.checkState(State::stop));
  run(0.3f);
  EXPECT_TRUE(board.checkState(State::idle));
  EXPECT_THAT(events, ElementsAre("1 false true", "2 false true", "3 true true"));
  // The stopwatch is never restarted here, so these times count from the beginning of the test;
  // the columns finish two frames apart.
  EXPECT_THAT(calls, ElementsAre(at(21 * kFrame), at(23 * kFrame), at(25 * kFrame)));
  EXPECT_EQ(shown(), result);
  EXPECT_EQ(board.getUIRollById(9).findIconByGridIndex(1).getIconKey(), 9);
}

TEST_F(CyclingBoard, WritesKeysByIdInAndAboveTheWindow) {
  board.initPanelIcon(result);
  board.setStopIcons(Keys{21, 22, 23, 24, 25, 26, 27, 28, 29});
  Keys middle;
  for (int slot = 1; slot <= 6; ++slot) {
    middle.push_back(board.getUIRollById(2).findIconByGridIndex(slot).getIconKey());
  }
  // Column 2 holds ids 2, 5 and 8 from the top, so slot 1 has 8. The stop icons go into slots 4 to
  // 6 above the window in the same order.
  EXPECT_THAT(middle, ElementsAre(8, 5, 2, 28, 25, 22));
  // Id 13 would be in the fifth row, and counting down from slot 3 gives 3 - 4 = -1.
  EXPECT_EQ(failureOf([&] { board.switchGridIcon(13, 1); }), "no find gird_index:-1");
}

TEST_F(CyclingBoard, CountsTheColumnsOwnReportsInSets) {
  board.setStopSoundFunc([&](int count) { events.push_back(fmt::format("sound {}", count)); });
  // The count goes by reports, not by which column makes them: the third completes the set, and
  // the fourth starts again at 1 although column 2 reported just before.
  for (const int id : {3, 1, 2, 2}) board.getUIRollById(id).onRollStopCall();
  EXPECT_THAT(events, ElementsAreArray({"1 false false", "sound 1", "2 false false", "sound 2",
                                        "3 true false", "sound 3", "1 false false", "sound 1"}));
  run(0.2f);
  // A reported stop also makes the cells dip by 30 and come back to rest.
  EXPECT_NEAR(board.findGridById(9).position().y, 80 - 30, 0.01f);
  run(0.1f);
  EXPECT_EQ(board.findGridById(9).position().y, 80);
}

}  // namespace
}  // namespace pemo
