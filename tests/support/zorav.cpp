/*
 * Works the treasure slot and turns its boards into text, so that what the reels show can be
 * compared with what the server sent. One path formats a board from the cells of a result, the
 * other reads the nodes on the screen, and both give a line for each column and a last one for the
 * top reel. The player presses the buttons and waits on the running game's spinning state.
 */
#include "tests/support/zorav.h"

#include <fmt/ranges.h>

#include "engine/widgets/widget.h"
#include "games/game_mgr.h"
#include "games/zorav/config.h"
#include "games/zorav/game_main.h"

namespace pemo::zorav {
namespace {

constexpr double kLongestSpin = 120;
constexpr float kSway = 15;  // The last fall may still be settling.

/// A cell that is off its slot, or blurred, or whose mark shows something else, reads "?".
std::string reelShown(const Node& panel, int firstSlot, int count, Vec2 pitch) {
  // Starts with every place unknown, so a slot without a cell reads "?" too.
  std::vector<std::string> keys(count, "?");
  for (Node* child : panel.children()) {
    const auto* cell = dynamic_cast<XBGrid*>(child);
    // Children that are no cells get -1 and are skipped with the cells outside the slots in view.
    const int place = cell ? cell->getIndex() - firstSlot : -1;
    if (place < 0 || place >= count) continue;
    const std::string picture = iconPath(cell->getIconKey());
    // Slots count from 1, so the cell of index 3 belongs two pitches from the panel's origin. Both
    // axes' deviations are added up and may come to 15.
    const Vec2 off = cell->position() - pitch * static_cast<float>(cell->getIndex() - 1);
    if (std::abs(off.x) + std::abs(off.y) > kSway || cell->getNdIcon().picturePath() != picture ||
        (cell->mark() && cell->mark()->findNode<Sprite>("tile").picturePath() != picture)) {
      continue;
    }
    keys[place] = cell->getIconKey().name();
  }
  return fmt::format("{}\n", fmt::join(keys, " "));
}

std::string lineOf(const std::vector<Cell>& cells, int count) {
  std::vector<std::string> keys;
  // `take` stops early at a shorter column, which then gives a shorter line.
  for (const Cell& cell : cells | std::views::take(count)) keys.push_back(pictureKey(cell));
  return fmt::format("{}\n", fmt::join(keys, " "));
}

}  // namespace

std::string symbolsOf(const Board& board) {
  std::string lines;
  for (int col : kAllColumns) lines += lineOf(board.columns[col], kRows);
  return lines + lineOf(board.top, kTopCells);
}

Board lastBoardOf(const notify_treasure_zorav_spin_result& result) {
  // The run is played to its end without a screen, leaving the board after the last cascade.
  CascadeRun run(result, kPaidMultiplier);
  run.finish();
  return run.board();
}

std::string Player::symbolsShown() const {
  const Node& board = *world_.driver().find("board");
  std::string lines;
  for (int col : kAllColumns) {
    lines += reelShown(board.findNode(fmt::format("Panel_{}", col)), slotOfRow(1), kRows,
                       {0, kGrid.height});
  }
  return lines + reelShown(board.findNode("Panel_7"), 1, kTopCells, {kGrid.width, 0});
}

bool Player::isSpinning() const {
  return dynamic_cast<GameMain&>(world_.context().games.getCurGame()).isSpinning();
}

void Player::spin(Outcome outcome) const {
  // With `any` the dealer is told nothing.
  if (outcome != Outcome::any) house_.dealer.tellNext(outcome);
  // Tapped through the driver, without the settling of `World::tap`, so that the caller can watch
  // the spin from its start.
  world_.driver().tap("Button_Start");
}

void Player::buy() const {
  world_.tap("Button_buyGame");
  world_.driver().tap("Button_gm_start");
}

void Player::watchSpin() const {
  // Without this first wait, the second would be met at once while the spin has yet to begin.
  world_.until([this] { return isSpinning(); }, 5, "a spin");
  world_.until([this] { return !isSpinning(); }, kLongestSpin, "the end of the spin");
}

void Player::tapWhenReady(std::string_view path) const {
  world_.untilVisible(path);
  const auto& widget = world_.driver().find(path)->as<Widget>();
  // A node can be visible before it takes touches, so both are awaited before the tap.
  world_.until([&] { return widget.isTouchable(); }, 5, path);
  world_.driver().tap(path);
}

}  // namespace pemo::zorav
