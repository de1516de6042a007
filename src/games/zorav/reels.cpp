/*
 * Holds the current board and drives the column reels and the top reel through starts, suspense,
 * hits and falls. Key lists are built on request from board_ and the random fillers, so the new
 * board must be set before a stop or a fall asks for them. The reels start from the top one on,
 * and a paid turbo spin also runs the quick-spin panel over them. Delayed changes run as actions
 * on Node_center, with times that fit the shading of the board.
 */
#include "games/zorav/reels.h"

namespace pemo::zorav {
namespace {

constexpr std::string_view kSuspenseClip = "fastSkelForFree";
constexpr int kSuspenseClipZ = 10;
constexpr float kSuspenseClipLift = 60;
constexpr int kLitColumnZ = 9;

constexpr float kMaskSeconds = 0.4f;
constexpr float kTurnWildDelay = 0.15f;
constexpr float kRemovalDelay = 0.5f;
constexpr float kFallPause = 0.04f;
constexpr float kStayingFallPause = 0.05f;
constexpr float kIncomingFallPause = 0.2f;

/// Column 1 lies over column 2, and so on.
int restingZ(int col) { return kColumns - col; }

/// Appends as many cells as a reel can hold. Where the refills end, any symbol stands out of view.
KeyList fillReel(KeyList keys, const std::vector<Cell>& cells) {
  // Cells beyond the reel's capacity are dropped. The keys passed in must themselves fit, because
  // the subtraction is unsigned.
  for (const Cell& cell : cells | std::views::take(kReelCells - keys.size())) {
    keys.push_back(keyOf(cell));
  }
  keys.resize(kReelCells, {.id = 1});
  return keys;
}

}  // namespace

Reels::Reels(GameCOM& view)
    : view_(view),
      quickRoll_(view.node("panel_rollquick"), view.node("panel_rool"), view.context().random) {
  const auto pictures = symbolPictures();
  const auto build = [&](int number, const KeyList& keys) {
    return std::make_unique<UIXBRoll>(
        UIXBRoll::Config{.pictures = pictures, .isTopPanel = number > kColumns},
        view.node(fmt::format("Panel_{}", number)), view.node(fmt::format("Panel_{}_mask", number)),
        keys, view.context().random);
  };
  // Must precede the first keys(): with empty fillers, the board's cells would move up to the
  // front of each list.
  drawFillers();
  xbRoll_ = build(kColumns + 1, topKeys());
  for (int col : kAllColumns) {
    uiRolls_[col] = build(col, keys(col));
    Node& panel = column(col).getRollPanel().setZOrder(restingZ(col));
    // Column 1 has no suspense clip. light() looks the clip up, so it serves the columns from 2
    // on.
    if (col == 1) continue;
    addClip(panel, "AnimatedEffects", kSuspenseClipZ)
        .setName(kSuspenseClip)
        .setY(panel.getMidPos().y + kSuspenseClipLift)
        .hide();
  }
}

KeyList Reels::keys(int col) const { return fillReel(fillers_[col], board_.columns[col]); }

KeyList Reels::topKeys() const { return fillReel({}, board_.top); }

std::vector<UIXBRoll*> Reels::all() const {
  std::vector reels{xbRoll_.get()};
  for (const auto& reel : uiRolls_.values) reels.push_back(reel.get());
  return reels;
}

void Reels::drawFillers() {
  for (KeyList& fillers : fillers_.values) {
    fillers.resize(kFillerCells);
    for (SymbolKey& key : fillers) key.id = view_.context().random.between(1, kPayingSymbols);
  }
}

Task Reels::startRoll(bool turbo, bool freeGame) {
  // Cleared before the first wait, so that readyToStop() cannot pass on the flag of the previous
  // spin.
  isStartRollsDone_ = false;
  drawFillers();
  for (UIXBRoll* reel : all()) {
    // A paid turbo spin starts every reel without waiting. In a free game turbo does so for the
    // top reel alone, and the columns still start in turn.
    if (turbo && (!freeGame || reel == &top())) {
      reel->startRollAtOnce();
    } else {
      co_await reel->startRoll();
    }
  }
  if (turbo && !freeGame) {
    // board_ must still be the old board here, since the panel starts from what the player sees.
    quickRoll_.initRoll(board_);
    quickRoll_.roll();
  }
  isStartRollsDone_ = true;
}

Task Reels::readyToStop() {
  quickRoll_.stopRoll();
  co_await WaitForFuncResult([this] { return isStartRollsDone_; });
}

void Reels::dim(bool dimmed) {
  view_.node("Panel_topMask").setVisible(dimmed);
  view_.node("Panel_mask").setVisible(dimmed);
}

void Reels::light(int col, bool lit) {
  // With six columns the resting orders run from 5 down to 0, so a lit column at 9 lies over all
  // its neighbours.
  Node& panel = column(col).getRollPanel().setZOrder(lit ? kLitColumnZ : restingZ(col));
  auto& clip = panel.findNode<ClipPlayer>(kSuspenseClip);
  clip.setVisible(lit).as<ClipPlayer>().clearTracks();
  if (lit) clip.play("animation", Loop::yes);
}

// The shade lifts after 0.4 s. Symbols that turn wild change at 0.15 s, while it is still up, and
// cleared ones go at 0.5 s, just after it.
void Reels::take(const Cascade& cascade) {
  for (UIXBRoll* reel : all()) reel->showMask();
  view_.node("Node_center").after(kMaskSeconds, [this] {
    for (UIXBRoll* reel : all()) reel->hideMask();
  });
  for (const Hit& hit : cascade.hits) take(hit);
}

void Reels::take(const Hit& hit) {
  const Placed& symbol = hit.symbol;
  UIXBRoll& reel = symbol.onTopReel() ? top() : column(symbol.col);
  // The top reel's slots follow the columns, from 0: a symbol of 2 cells at column 3 takes slots 2
  // and 3.
  const int slot = symbol.onTopReel() ? symbol.col - 1 : slotOfRow(symbol.row);
  const auto slots = std::views::iota(slot, slot + symbol.deno);
  const SymbolKey key = keyOf({hit.becomes, symbol.deno});
  Node& carrier = view_.node("Node_center");

  reel.showRemoveNode(slot + 1);
  if (hit.fate == Fate::cleared) {
    // The slots are captured by value because the hit may be gone when the delay ends. The reel is
    // owned by this object, so a reference will do.
    carrier.after(kRemovalDelay, [&reel, slots] {
      for (int cleared : slots) reel.removeGridIcon(cleared);
    });
  } else if (hit.fate == Fate::turnedWild) {
    carrier.after(kTurnWildDelay, [&reel, slot, key] { reel.swicthGridIcon(slot, key); });
  } else if (hit.becomes == kEmpty) {
    // An emptied symbol has each of its cells replaced, whereas an upgrade goes through its first
    // slot alone.
    for (int emptied : slots) reel.swicthGridIcon(emptied, key);
  } else if (hit.fate == Fate::upgraded) {
    reel.swicthGridIcon(slot, key);
  }
}

// The cascade is taken by value, so the coroutine keeps its own copy across the waits.
Task Reels::fall(Cascade cascade) {
  top().fallDown(topKeys(), cascade.topCleared);
  co_await top().fallDownAgain(topKeys(), cascade.topCleared);
  const bool fromLeft = cascade.scattersBefore >= kScattersForFreeGame;
  for (int step : kAllColumns) {
    // Columns fall from right to left, step 1 being column 6, unless enough scatters for a free
    // game were there before this cascade.
    const int col = fromLeft ? step : kColumns + 1 - step;
    const int lost = cascade.cleanList[col];
    if (lost == 0) continue;
    column(col).fallDown(keys(col), lost);
    co_await WaitForSeconds(kFallPause);
    co_await column(col).fallDownAgain(keys(col), lost);
  }
  playFreeBoom();
}

Task Reels::fallStaying(Cascade cascade) {
  top().dbFallDown(topKeys(), cascade.topCleared);
  for (int col : kAllColumns) {
    // Columns that lost nothing are included here and keep their place in the rhythm.
    // fallIncoming() skips them and their pause.
    column(col).dbFallDown(keys(col), cascade.cleanList[col]);
    co_await WaitForSeconds(kStayingFallPause);
  }
}

Task Reels::fallIncoming(Cascade cascade) {
  top().dbSlowFallDown(topKeys(), cascade.topCleared);
  for (int col : kAllColumns) {
    if (cascade.cleanList[col] == 0) continue;
    column(col).dbSlowFallDown(keys(col), cascade.cleanList[col]);
    co_await WaitForSeconds(kIncomingFallPause);
  }
}

void Reels::playFreeBoom() {
  for (UIXBRoll* reel : all()) reel->freeAniBoom();
}

}  // namespace pemo::zorav
