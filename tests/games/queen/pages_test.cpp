/*
 * Opens the queen slot's rules and settings and plays its line animations, checking each against
 * what is on show or heard. The rules and settings are worked through their buttons, while the
 * lines are played on a clip player added just for the test.
 */
#include "engine/widgets/sprite.h"
#include "tests/games/queen/queen_fixture.h"

namespace pemo {
namespace {

using testing::EndsWith;
using QueenPages = QueenTest;

TEST_F(QueenPages, TheRulesShowThePaysAndTurnRound) {
  const auto selectedDot = [this] {
    for (int dot = 1; dot <= 4; ++dot) {
      const auto& sprite = driver().find(fmt::format("image_dian_{}", dot))->as<Sprite>();
      if (sprite.picturePath().ends_with("_selected.png")) return dot;
    }
    // Page numbers start at 1, so 0 means that no dot is marked.
    return 0;
  };
  tap("Button_help");
  EXPECT_EQ(table.shown("pay_7_5"), 2500);
  // Turns back from the first page to the fourth; the way on then leads to 1, by the swipe to 2
  // and by the last tap to 3.
  tap("btnLeft");
  EXPECT_EQ(selectedDot(), 4);
  tap("btnRight");
  EXPECT_EQ(selectedDot(), 1);
  driver().drag("pageView", {-500, 0});
  settle();
  tap("btnRight");
  EXPECT_EQ(selectedDot(), 3);
  tap("closeBtn");
  EXPECT_EQ(driver().find("ruleNode"), nullptr);
}

TEST_F(QueenPages, TheSettingsSwitchTheSoundsAndTheMusicOfTheGameOnShow) {
  tap("Button_set");
  tap("musicBtn");
  EXPECT_TRUE(heard().musicPaused);
  tap("soundBtn");
  driver().audio().forgetEffects();
  tap("closeBtn");
  table.reachChoice();
  table.choose(1);
  step(2.1);
  EXPECT_THAT(heard().effects, testing::IsEmpty());

  tap("Button_set");
  // The free game changed the track while the music was off, so switching it on must bring the new
  // track and not the one paused earlier.
  tap("musicBtn");
  EXPECT_THAT(heard().music, EndsWith("queen_backgroundFree.mp3"));
  EXPECT_FALSE(heard().musicPaused);
}

TEST_F(QueenPages, EachTracedLineRunsThroughItsCells) {
  auto& lines = driver().find("Panel")->add<ClipPlayer>("res/game/queen/skel/all_pattern.json");
  for (int line = 0; line < queen::kLines; ++line) {
    lines.play(fmt::format("animation{}", line + 1));
    step(0.05);
    const auto& rows = queen::QueenConfig::lineArr[line];
    for (int column = 1; column < queen::kColumns; ++column) {
      // Names the stretch between two neighbouring columns by their rows: from row 1 to row 2 in
      // the first pair it is c1_12.
      const auto stretch = fmt::format("c{}_{}{}", column, rows[column - 1], rows[column]);
      EXPECT_TRUE(lines.findNode(stretch).isVisible()) << line + 1;
    }
  }
}

}  // namespace
}  // namespace pemo
