#include "engine/clips/clip_player.h"
#include "tests/ui/reel_fixture.h"

namespace pemo {
namespace {

using reel_art::keys;
using testing::ElementsAre;
using testing::IsEmpty;

class TreasureReel : public ReelTest {
 protected:
  TreasureReel() { build(false); }

  void build(bool isTop) {
    reel.reset();
    panel.removeAllChildren();
    mask = &panel.add();
    strip = isTop;
    reel.emplace(reel_art::treasure(isTop), panel, *mask, plain, random);
  }

  void spin() {
    reel->startRollAtOnce();
    run(0.25f);
  }

  XBGrid& cell(int slot) { return *reel->findIconByGridIndex(slot); }

  /// Every slot has a cell that stands on it, and those from 1 up show the keys clearly.
  void expectAtRest(const std::vector<SymbolKey>& expected) {
    for (int slot = 0; slot < 10; ++slot) {
      SCOPED_TRACE(slot);
      ASSERT_TRUE(reel->findIconByGridIndex(slot));
      const Vec2 place =
          strip ? Vec2{reel->getTopGridPosX(slot), 0} : Vec2{0, reel->getGridPosY(slot)};
      EXPECT_EQ(cell(slot).position(), place);
      EXPECT_EQ(cell(slot).getOriginalIndex(), slot);
      if (slot == 0 || slot > std::ssize(expected)) continue;
      EXPECT_EQ(cell(slot).getNdIcon().picturePath(),
                "res/reels/tile_" + expected[slot - 1].name() + ".png");
    }
  }

  std::vector<int> slotsWhere(const std::function<bool(XBGrid&)>& test) {
    std::vector<int> slots;
    for (int slot = 0; slot < 10; ++slot) {
      if (test(cell(slot))) slots.push_back(slot);
    }
    return slots;
  }
  std::vector<int> marked() { return slotsWhere(&XBGrid::mark); }

  const std::vector<SymbolKey> plain = keys("1_1 2_1 3_1 4_1 5_1 6_1 7_1 8_1 9_1");
  const std::vector<SymbolKey> result = keys("9_1 8_1 7_1 6_2 6_1 12_1 13_1 2_1 12_1");
  std::optional<UIXBRoll> reel;
  Node* mask = nullptr;
  bool strip = false;
};

TEST_F(TreasureReel, EveryStopEndsOnItsKeysInItsTimeEvenBeforeTheFirstStep) {
  const std::pair<decltype(&UIXBRoll::stopRoll), float> stops[] = {
      {&UIXBRoll::stopRoll, 0.22f},
      {&UIXBRoll::quickStopRoll, 0.1f},
      {&UIXBRoll::stopRollSlow, 3.36f}};
  for (const auto& [stop, seconds] : stops) {
    for (const bool isTop : {false, true}) {
      for (const float spinSeconds : {0.05f, 0.5f}) {
        SCOPED_TRACE(fmt::format("{} s, top {}, after {} s", seconds, isTop, spinSeconds));
        build(isTop);
        panel.startCoroutine(reel->startRoll());
        run(spinSeconds);
        std::invoke(stop, *reel, result, stopwatch());
        run(seconds + 0.3f);
        EXPECT_THAT(calls, ElementsAre(at(seconds)));
        expectAtRest(result);
        EXPECT_EQ(marked(), isTop ? std::vector{7} : (std::vector{6, 7}));
      }
    }
  }
}

TEST_F(TreasureReel, SpinsAtAnEvenSpeedAndBlursLaterInTurbo) {
  XBGrid& top = cell(10);
  reel->startRollAtOnce();
  for (int frame = 1; frame <= 15; ++frame) {
    frames(1);
    EXPECT_NEAR(top.position().y, 990 - now / 0.03f * 110, 0.5f) << frame;
    EXPECT_EQ(top.isBlurred(), now > 0.09f) << frame;
  }

  reel->stopRoll(keys("12_1 2_1"));
  run(0.3f);
  EXPECT_THAT(slotsWhere(&XBGrid::isBlurred), ElementsAre(0, 3, 4, 5, 6, 7, 8, 9));

  XBGrid& scatter = cell(1);
  panel.startCoroutine(reel->startRoll());
  frames(7);
  EXPECT_TRUE(scatter.isBlurred());
  EXPECT_TRUE(scatter.mark());
  frames(2);
  EXPECT_FALSE(scatter.mark());
}

TEST_F(TreasureReel, AnInstantStopSilencesTheSlowOnesUntilTheNextStart) {
  spin();
  reel->stopRollSlow(plain, stopwatch());
  run(1);
  reel->instantStopRoll(result);
  expectAtRest(result);
  reel->stopRollSlow(plain, stopwatch());
  reel->StopAllRollMoveGrid(0, stopwatch());
  run(4);
  EXPECT_THAT(calls, IsEmpty());
  expectAtRest(plain);
}

TEST_F(TreasureReel, TheSteppingStopReturnsToWhereTheRingStood) {
  for (int round = 0; round < 2; ++round) {
    XBGrid& watched = cell(4);
    reel->StopAllRollMoveGrid(0, stopwatch());
    run(0.5f);
    EXPECT_THAT(calls, ElementsAre(at(0.035f + 0.025f + 8 * 0.01f + 0.13f)));
    EXPECT_EQ(watched.getIndex(), 4);
    expectAtRest({});
  }
}

TEST_F(TreasureReel, AnUnknownKeyIsReportedAndTheStopStillEnds) {
  reel->quickStopRoll(keys("5_1 77_1 4_1"), stopwatch());
  run(0.2f);
  EXPECT_THAT(log.errors(), ElementsAre(testing::HasSubstr("icon_key:77_1")));
  EXPECT_EQ(calls.size(), 1u);
  expectAtRest(keys("5_1 2_1 4_1"));
  log.clearFaults();
  EXPECT_EQ(failureOf([] { SymbolKey::parse("7__1"); }), "icon_key:7__1");
}

TEST_F(TreasureReel, BothPairsOfFallsMakeTheRingWholeAgain) {
  struct Case {
    bool isTop;
    std::vector<int> removed;
  };
  const Case cases[] = {
      {false, {}},
      {false, {7, 5}},
      {false, {4, 5, 6, 7, 8}},
      // Symbols that reach over the top of the board.
      {false, {8, 9, 10, 4}},
      {false, {8, 9, 4, 5, 6, 7}},
      {true, {2}},
      {true, {1, 2, 3, 4}},
  };
  for (const auto& [isTop, removed] : cases) {
    for (const bool teaser : {false, true}) {
      SCOPED_TRACE(testing::PrintToString(std::tuple(isTop, removed, teaser)));
      build(isTop);
      auto after = keys("1_1 2_1 3_1 4_1 5_1 6_1 7_1 8_1 9_1 2_1 4_1 6_1 8_1 1_1 3_1 5_1");
      reel->instantStopRoll(after);
      for (const int slot : removed) reel->removeGridIcon(slot);
      reel->removeGridIcon(40);
      for (int slot = 10; slot > 0; --slot) {
        if (std::ranges::count(removed, slot)) after.erase(after.begin() + slot - 1);
      }

      const int count = static_cast<int>(removed.size());
      if (teaser) {
        reel->dbFallDown(after, count);
        reel->dbSlowFallDown(after, count);
      } else {
        reel->fallDown(after, count);
        panel.startCoroutine(reel->fallDownAgain(after, count));
      }
      run(1.5f);
      expectAtRest(after);
    }
  }
}

TEST_F(TreasureReel, ATallSymbolLandsWithOnePuff) {
  reel->instantStopRoll(keys("1_1 1_1 1_1 4_1 5_3 5_1 5_1 8_1 9_1"));
  reel->removeGridIcon(4);
  reel->fallDown(keys("1_1 1_1 1_1 5_3 5_1 5_1 8_1 9_1"), 1);
  const auto puffing = [&] {
    std::vector<int> slots;
    for (const int slot : {4, 5, 6, 7}) {
      if (cell(slot).children().size() > 1) slots.push_back(slot);
    }
    return slots;
  };
  run(0.15f);
  EXPECT_EQ(cell(4).position().y, reel->getGridPosY(4) - 10);
  EXPECT_THAT(puffing(), ElementsAre(4, 7));
  run(0.7f);
  EXPECT_THAT(puffing(), IsEmpty());
}

TEST_F(TreasureReel, MarksFollowTheCascadeAndALiftedCellLiesOverTheMask) {
  reel->instantStopRoll(keys("1_1 1_1 1_1 13_1 13_1 13_2 1_1 8_1 12_1"));
  EXPECT_THAT(marked(), ElementsAre(4, 5, 6));
  EXPECT_EQ(cell(6).mark()->current(), "animation2");
  EXPECT_EQ(cell(6).mark()->position(), (Vec2{62.5f, 110}));

  reel->showMask();
  reel->showRemoveNode(6);
  EXPECT_THAT(slotsWhere([&](XBGrid& grid) { return grid.zOrder() > mask->zOrder(); }),
              ElementsAre(5));

  reel->removeGridIcon(5);
  const auto after = keys("1_1 1_1 1_1 13_1 13_2 1_1 8_1 12_1 3_1");
  reel->dbFallDown(after, 1);
  reel->dbSlowFallDown(after, 1);
  EXPECT_THAT(marked(), ElementsAre(5, 8));
  EXPECT_EQ(cell(8).zOrder(), 33);

  reel->freeAniBoom();
  run(0.2f);
  EXPECT_FLOAT_EQ(cell(8).mark()->scale().x, 1.05f);
  EXPECT_FLOAT_EQ(cell(5).mark()->scale().x, 1);
}

TEST_F(TreasureReel, MayEndBeforeOrAfterItsPanel) {
  reel->instantStopRoll(plain);
  reel->removeGridIcon(4);
  reel->fallDown(plain, 1);
  reel.reset();
  run(0.5f);

  build(false);
  spin();
  reel->stopRoll(plain, [&] { panel.removeFromParent(); });
  run(0.5f);
  EXPECT_THAT(scene().children(), IsEmpty());
}

}  // namespace
}  // namespace pemo
