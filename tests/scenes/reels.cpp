/*
 * Exercises the reel and widget classes directly on the pages of a showcase layout, with no game
 * or server round behind them. openPage lays the layout over the login screen and shows one page;
 * the scripts then build reels or widgets on its nodes, start them and step the world to fixed
 * moments. The boards are given in full, so the symbols that come to rest are known.
 */
#include <deque>

#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "tests/scenes/scene.h"
#include "tests/support/reel_art.h"
#include "ui/common_func.h"
#include "ui/reels/ui_game_roll.h"
#include "ui/reels/ui_roll_control.h"
#include "ui/widgets/ui_frame_animation.h"
#include "ui/widgets/ui_player_head.h"
#include "ui/widgets/ui_rich_text_ex.h"
#include "ui/widgets/ui_roll_num.h"

namespace pemo {
namespace {

using reel_art::keys;

// Returns a page owned by the stage's scene, since the showcase is moved into it. The high order
// keeps the showcase above the login screen.
Node& openPage(World& world, std::string_view name) {
  constexpr int kOverEverything = 1'000'000;
  world.toLogin();
  Stage& stage = world.context().stage;
  auto showcase = CommonFunc::loadWidgetByName(stage, "res/reels/showcase");
  return stage.scene().addChild(std::move(showcase), kOverEverything).findNode(name).show();
}

// Names count from 1 while the vector counts from 0: with stem "column" and count 6, column1 lands
// at index 0 and column6 at index 5.
std::vector<Node*> numbered(const Node& page, std::string_view stem, int count) {
  std::vector<Node*> nodes;
  for (int i = 1; i <= count; ++i) nodes.push_back(&page.findNode(fmt::format("{}{}", stem, i)));
  return nodes;
}

void showTreasureReels(World& world, const Shoot& shoot) {
  const Node& page = openPage(world, "treasure");
  std::vector<Node*> panels = numbered(page, "column", 6);
  // The strip goes last, at index 6, and its board is the last row below. The comparison with
  // panels.back() gives this one reel its own setup.
  panels.push_back(&page.findNode("strip"));
  std::vector<std::vector<SymbolKey>> board{keys("1_1 1_1 1_1 2_1 3_1 12_1 5_1 8_1 7_1 4_1"),
                                            keys("1_1 1_1 1_1 6_2 6_1 3_1 4_2 4_1 9_1 2_1"),
                                            keys("1_1 1_1 1_1 3_1 13_1 7_3 7_1 7_1 5_1 8_1"),
                                            keys("1_1 1_1 1_1 9_1 8_2 8_1 1_1 12_1 6_1 2_1"),
                                            keys("1_1 1_1 1_1 5_3 5_1 5_1 2_1 6_1 1_1 9_1"),
                                            keys("1_1 1_1 1_1 4_1 7_1 13_2 1_1 9_1 3_1 8_1"),
                                            keys("3_1 8_1 13_1 2_1 6_1 5_1 4_1 1_1 9_1 7_1")};
  // A deque adds at the end without moving the reels already in it, so references to them stay
  // valid.
  std::deque<UIXBRoll> reels;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    reels
        .emplace_back(reel_art::treasure(panels[i] == panels.back()), *panels[i],
                      panels[i]->findNode("mask"), board[i], world.context().random)
        .startRollAtOnce();
  }
  world.step(0.5);
  // Stops the strip and the first three columns only; columns 4 to 6 are still rolling when the
  // picture is taken.
  for (const int i : {6, 0, 1, 2}) reels[i].stopRoll(board[i]);
  world.step(0.31);
  shoot("spin");

  for (const int i : {3, 4, 5}) reels[i].quickStopRoll(board[i]);
  // Pairs of a reel index from 0 and a slot from 1. Slot 5 of reel 0 is board[0][4], the key 3_1,
  // and the other three pairs point at 3_1 too. showRemoveNode takes the slot plus one, so here 6.
  const std::pair<int, int> winners[] = {{0, 5}, {1, 6}, {2, 4}, {6, 1}};
  for (UIXBRoll& reel : reels) reel.showMask();
  for (const auto [i, slot] : winners) reels[i].showRemoveNode(slot + 1);
  world.step(0.3);
  shoot("win");

  for (UIXBRoll& reel : reels) reel.hideMask();
  for (const auto [i, slot] : winners) {
    // The icon goes first, then its key leaves the board, so the fall is given the board as it
    // will be: ten keys become nine, with one symbol removed. Slot 5 erases index 4.
    reels[i].removeGridIcon(slot);
    board[i].erase(board[i].begin() + slot - 1);
    reels[i].fallDown(board[i], 1);
    panels[i]->startCoroutine(reels[i].fallDownAgain(board[i], 1));
  }
  world.step(0.33);
  shoot("fall");
}

void showBoards(World& world, const Shoot& shoot) {
  Node& page = openPage(world, "boards");
  RandomSource& random = world.context().random;
  UIRollControl rings(reel_art::column(124), numbered(page, "ring", 3), random);
  UIGameRoll strips(page.findNode("strips"), reel_art::stripBoard(), random);

  page.startCoroutine(rings.startRoll(0.1f));
  strips.roll();
  // The result is handed over right after the roll starts; the wait for IsRollScrollComplete below
  // tells when the strips have come to rest.
  strips.stopRoll(std::array{1, 6, 4, 8, 2, 3, 3, 3, 9, 5, 7, 2, 5, 1, 6});
  world.step(1.4);
  page.startCoroutine(rings.stopRoll({1, 24, 2, 3, 3, 3, 26, 5, 8}, 0.4f));
  world.step(0.35);
  shoot("spin");
  // The strips must be at rest before icons are taken out of them, or the fall would start from a
  // moving board.
  world.until([&] { return strips.IsRollScrollComplete(); });
  world.settle();
  shoot("rest");

  // Columns count from 1 in getPosId but from 0 in result(). Columns 1, 2 and 3 lose the icon at
  // position 2 and get the symbols 7, 8 and 9 at the end. All three are changed before the single
  // fall begins.
  for (const int col : {1, 2, 3}) {
    strips.removeWinIcon(strips.getPosId(col, 2));
    strips.result()[col - 1].push_back(col + 6);
  }
  strips.fallDownAgain();
  world.step(0.28);
  shoot("fall");
}

void seatPlayers(Node& page) {
  struct Seat {
    const char* name;
    const char* gold;
    int picture;
    float seconds;
  };
  const Seat seats[] = {{"清风明月", "128000", 2001, 8},
                        {"一个名字很长的玩家", "9860万", 1003, 3},
                        {"小锦鲤", "5200", 2004, 1.6f},
                        {"常胜将军", "1.2亿", 1006, 0}};
  for (float x = 292; const Seat& seat : seats) {
    // exchange hands out the old x and stores the next, so the heads' middles stand at 292, 542,
    // 792 and 1042. Subtracting kMiddle turns a middle into the position that the head expects.
    auto& head = page.add<PlayerHead>();
    head.setPosition(Vec2{std::exchange(x, x + 250), 350} - PlayerHead::kMiddle);
    head.setName(seat.name);
    head.setGold(seat.gold);
    head.setHeadPic(fmt::format("res/hall/player_info/head/head_{}.png", seat.picture));
    // Compares addresses, so it holds for the first seat alone.
    head.setTalkShow(&seat == seats);
    // Zero seconds means no timer but the looping animation. Timers get a tenth more than the
    // table says: 1.6 becomes 1.76 and 3 becomes 3.3, a little past the pictures taken after 1.65
    // and 3.15.
    if (seat.seconds > 0) {
      head.showTimer(seat.seconds * 1.1f);
    } else {
      head.playLoopAni();
    }
  }
}

void showWidgets(World& world, const Shoot& shoot) {
  Node& page = openPage(world, "widgets");
  // Six places start from a five-digit number and roll to a six-digit one, which covers a change
  // in length. The array gives one value for each place.
  UIRollNum pool(numbered(page, "place", 6), reel_art::kDigits, world.context().random, 85'471);
  pool.roll(688'205, UIRollNum::RandomType::given, std::array{1, 1, 1, 2, 2, 3});
  seatPlayers(page);

  Node& notice = page.findNode("notice");
  // Pieces line up in the order they are added, mixing text, an image and a ready node to cover
  // each kind of content.
  auto& text = notice.add<UIRichTextEx>(580.0f, 56.0f, 30.0f);
  text.setPosition(notice.getMidPos());
  text.addText({.text = "恭喜 ", .color = Color::rgb(0xffe9c0)});
  text.addText({.text = "常胜将军", .color = Color::rgb(0x9feaff)});
  text.addText({.text = " 赢得 ", .color = Color::rgb(0xffe9c0)});
  text.addImg({"res/common/coin.png"});
  text.addText({"688205 ", FontFace::serif, 40, Color::rgb(0xffe372)});
  text.addNode({text.make<Sprite>("res/common/gem.png")});
  text.addText({.text = " 刚刚", .fontSize = 22, .opacity = 140});

  // Added before the animation below, which asks for its frames by name; the second animation
  // names picture files by path instead.
  page.stage().pictures().addSheet("res/reels/frames.plist");
  page.addChild(createAnimation_forever(page.stage(), "coin_%02d", 0.12f)).setPosition({360, 590});
  PlayFrameAction(8, "res/common/fx/coin_%d.png", true, {974, 590}, page, [](Sprite&) {});
  world.step(1.65);
  shoot("rolling");
  world.step(1.5);
  shoot("rest");
}

}  // namespace

Scenes reelsScenes() {
  return {{"reels_treasure", showTreasureReels},
          {"reels_boards", showBoards},
          {"reels_widgets", showWidgets}};
}

}  // namespace pemo
