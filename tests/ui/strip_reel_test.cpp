#include "tests/ui/reel_fixture.h"
#include "ui/reels/ui_game_roll.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Symbols = std::vector<int>;

class StripReel : public ReelTest {
 protected:
  StripReel() { build(reel_art::stripBoard()); }

  void build(GameRollConfig cfg) {
    board.emplace(panel, std::move(cfg), random);
    board->setStartRollScrollCallback([this] { events.push_back("start"); });
    board->setColScrollCompleteCallback([this](int col, bool isStop) {
      events.push_back(fmt::format("{}{}", col, isStop ? " quick" : ""));
      landings.push_back(now);
    });
    board->setRollScrollCompleteCallback(stopwatch());
    landings.clear();
  }

  /// The symbols in the window, whose cells must be at rest in their rows.
  ResultLists shown() {
    ResultLists lists(5);
    for (int col = 1; col <= 5; ++col) {
      const UIGameCol& strip = board->column(col);
      EXPECT_EQ(strip.position(), (Vec2{col * 100.0f - 50, 0}));
      EXPECT_EQ(strip.cellAt(0).opacity() + strip.cellAt(15).opacity(), 0);
      for (int row = 1; const StripCell* cell : strip.iconArr()) {
        EXPECT_EQ(cell->position(), strip.getItemPosByRow(row));
        EXPECT_EQ(cell->posId, row++);
        EXPECT_EQ(cell->opacity(), Node::kOpaque);
        EXPECT_EQ(cell->iconImg().picturePath(), fmt::format("res/reels/icon_{}.png", cell->index));
        lists[col - 1].push_back(cell->index);
      }
    }
    return lists;
  }

  const Symbols flat{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6};
  const ResultLists lists{{2, 6, 1}, {3, 7, 2}, {4, 8, 3}, {5, 9, 4}, {6, 1, 5}};
  std::optional<UIGameRoll> board;
  Times landings;
};

TEST_F(StripReel, ColumnsLandOneStaggerApartAfterWholeLoops) {
  struct Case {
    float resultAt, divisor, firstLanding;
  };
  for (const auto [resultAt, divisor, first] :
       {Case{0, 1, 1.2383f}, Case{1.1f, 1, 2.0183f}, Case{0, 3, 1.2383f}}) {
    auto cfg = reel_art::stripBoard();
    cfg.varSpeed = 3;
    build(cfg);
    board->roll(divisor > 1);
    board->endRoll();
    run(resultAt);
    board->roll();
    board->stopRoll(flat);
    board->stopRoll(Symbols(15, 1));
    EXPECT_FALSE(board->IsRollScrollComplete());
    run(3);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "1", "2", "3", "4", "5"));
    for (int i = 0; i < 5; ++i) EXPECT_THAT(landings.at(i), at((first + 0.2f * i) / divisor));
    EXPECT_THAT(calls, ElementsAre(at((first + 0.8f + 0.2633f) / divisor)));
    EXPECT_TRUE(board->IsRollScrollComplete());
    EXPECT_EQ(shown(), lists);
  }
}

TEST_F(StripReel, AResetResultReachesTheColumnsThatStillSpin) {
  struct Reply {
    Symbols symbol_list;
  };
  board->roll();
  board->stopRoll(Reply{flat});
  run(1.3f);
  board->stopRoll(Symbols(15, 9), false, /*bReset=*/true);
  run(1.1f);
  EXPECT_EQ(shown(), (ResultLists{lists[0], lists[1], {9, 9, 9}, {9, 9, 9}, {9, 9, 9}}));
}

TEST_F(StripReel, AForcedStopLandsEachColumnOnce) {
  // From before most columns have started until the last ones land by themselves.
  for (const float when : {0.05f, 0.6f, 1.2f, 1.5f}) {
    SCOPED_TRACE(when);
    build(reel_art::stripBoard());
    board->roll();
    board->stopRoll(flat);
    run(when);
    board->endRoll();
    run(1.4f);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "1", "2", "3", "4", "5"));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(shown(), lists);
    if (when < 1) EXPECT_THAT(landings.at(0), at(when + 0.195f));
  }
}

TEST_F(StripReel, TheQuickDropReportsAtOnceAndTheTimedOneAtItsEnd) {
  board->roll();
  run(1);
  for (int col = 1; col <= 4; ++col) board->overRoll(lists, col, true);
  board->endOverRoll(lists, 5, 0.5f);
  EXPECT_THAT(takeEvents(), ElementsAre("start", "1 quick", "2 quick", "3 quick", "4 quick"));
  run(0.05f);
  EXPECT_NEAR(board->column(1).position().y, 150, 0.1f);
  run(0.5f);
  EXPECT_THAT(events, ElementsAre("5"));
  EXPECT_THAT(calls, ElementsAre(at(1.5f)));
  EXPECT_EQ(shown(), lists);
}

TEST_F(StripReel, EachBoardReadsListsInItsOwnOrder) {
  const std::pair<int, ResultLists> orders[] = {{1, {{4, 1}, {5, 2}, {6, 3}}},
                                                {2, {{6, 3}, {5, 2}, {4, 1}}},
                                                {3, {{3, 6}, {2, 5}, {1, 4}}},
                                                {4, {{2, 1}, {4, 3}, {6, 5}}}};
  for (const auto& [order, expected] : orders) {
    auto cfg = reel_art::stripBoard();
    cfg.rollRow = 2;
    cfg.rollCol = 3;
    cfg.rowColType = static_cast<RowColType>(order);
    const UIGameRoll other(panel, cfg, random);
    EXPECT_EQ(other.setResult(Symbols{1, 2, 3, 4, 5, 6}), expected) << order;
  }
  EXPECT_EQ(board->setResult(flat), lists);
  EXPECT_THAT(shown()[3], ElementsAre(4, 4, 4));
  EXPECT_EQ(board->getColRow(board->getPosId(1, 1)), (ColRow{1, 3}));
  EXPECT_EQ(board->column(1).getColRow(2), (ColRow{2, 3}));
  EXPECT_THROW(board->stopRoll(Symbols(14, 1)), Error);
  EXPECT_THROW(board->stopRoll(Symbols(15, 10)), Error);
}

TEST_F(StripReel, ShowingASymbolAppliesItsLooksAndDropsTheAnimation) {
  auto cfg = reel_art::stripBoard();
  cfg.UseSprite = true;
  cfg.getIconScale = [](int symbol) { return symbol == 9 ? 2.0f : 1.0f; };
  cfg.getIconAni = [](int symbol) {
    return symbol == 9 ? std::optional(act::delay(1)) : std::nullopt;
  };
  build(cfg);
  StripCell& cell = board->findGridById(7);
  cell.addSkel<Node>();
  board->switchGridIcon(7, 9);
  EXPECT_FALSE(cell.skel());
  EXPECT_TRUE(cell.iconImg().hasActions());
  EXPECT_EQ(cell.iconImg().scale().x, 2);

  cell.addSkel<Node>();
  board->replaceWinIcon(7, 3);
  EXPECT_TRUE(cell.skel());
  EXPECT_FALSE(cell.iconImg().hasActions());
  EXPECT_EQ(cell.iconImg().scale().x, 1);
}

TEST_F(StripReel, ACascadeRefillsFromTheResultListsAndReportsEachColumnOnce) {
  board->roll();
  board->stopRoll(flat);
  run(2.4f);

  Symbols removed;
  const auto note = [&](StripCell&, int symbol) { removed.push_back(symbol); };
  board->replaceWinIcon(6, 8);
  for (const int pos : {1, 6, 6, 7, 40}) board->removeWinIcon(pos, note);
  board->removeWholeColIcon(5, note);
  EXPECT_THAT(removed, ElementsAre(2, 8, 7, 6, 1, 5));
  EXPECT_EQ(board->column(2).disIconArr().at(0)->position().y, 300 + 400);
  board->result()[0].insert(board->result()[0].end(), {4, 5});
  board->result()[1].push_back(9);

  takeEvents();
  board->fallDownAgain([this, mark = stopwatch()](int col) {
    events.push_back(std::to_string(col));
    mark();
  });
  run(1);
  EXPECT_THAT(events, ElementsAre("3", "4", "1", "2", "5"));
  EXPECT_THAT(calls, ElementsAre(0, 0, at(0.48f), at(0.56f), at(0.8f + kFrame)));
  // The last column was given no new symbols.
  EXPECT_EQ(shown(), (ResultLists{{1, 4, 5}, {3, 2, 9}, lists[2], lists[3], lists[4]}));
  EXPECT_EQ(board->result(), shown());
}

TEST_F(StripReel, ABoardThatEndsInMidSpinCallsNothingMore) {
  board->roll();
  board->stopRoll(flat);
  board->endRoll();
  board.reset();
  run(3);
  EXPECT_THAT(landings, IsEmpty());
}

}  // namespace
}  // namespace pemo
