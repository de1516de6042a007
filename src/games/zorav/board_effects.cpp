/*
 * Places short clips over the reels at the position of a symbol. A cascade goes through
 * playCleanAnimation to burst, whose clips remove themselves once they have played. Scatter
 * highlights loop instead, so animaitonMaps_ keeps them until hideAllIconAni takes them away,
 * which a new cascade or a new search for scatters does first.
 */
#include "games/zorav/board_effects.h"

#include "games/zorav/audio.h"
#include "games/zorav/config.h"

namespace pemo::zorav {
namespace {

constexpr float kUpgradeTimeScale = 1.3f;
constexpr int kUpgradeVariants = 3;

// The zoomed clips are numbered on from the plain ones: a scatter of deno 2 plays animation2 when
// plain, and the clip kMaxScatterHeight numbers further on when zoomed.
std::string scatterClip(int deno, BoardEffects::Form form) {
  const bool zoomed = form == BoardEffects::Form::zoomed;
  return fmt::format("animation{}", deno + (zoomed ? kMaxScatterHeight : 0));
}

Action pulse() { return act::sequence({act::scaleTo(0.3f, 1.15f), act::scaleTo(0.3f, 1)}); }

}  // namespace

BoardEffects::BoardEffects(GameCOM& view) : view_(view) {
  // Read them now, so that the first cascade doesn't stutter.
  for (const char* clip : {"greenburst_small", "green_burst_end", "gold_sbig", "smokecut"}) {
    addAt({}, clip).removeFromParent();
  }
}

ClipPlayer& BoardEffects::addAt(const Placed& symbol, std::string_view clip) {
  ClipPlayer& player = addClip(view_.node("Panel_0"), clip);
  player.setPosition(getPosByRowCol(symbol));
  return player;
}

void BoardEffects::playCleanAnimation(const Cascade& cascade) {
  hideAllIconAni();
  view_.COM<Audio>().playClean1();
  if (std::ranges::count(cascade.hits, Fate::upgraded, &Hit::fate) > 0) {
    view_.COM<Audio>().playDudu();
  }
  // Set before the bursts start: the first cleared symbol whose glow ends takes the flag and plays
  // the sound, and the others find it false.
  isPlayCleanEndSound_ = true;
  for (const Hit& hit : cascade.hits) {
    if (hit.fate != Fate::kept) burst(hit);
  }
}

void BoardEffects::burst(const Hit& hit) {
  const Placed symbol = hit.symbol;
  ClipPlayer& glow = addAt(symbol, "greenburst_small");
  // The callback runs when the glow ends, so it holds its own copy of the hit and doesn't rely on
  // the cascade still being there.
  glow.play(fmt::format("animation{}_{}", plainIcon(symbol.icon), symbol.deno), [this, &glow, hit] {
    glow.removeFromParent();
    if (hit.fate != Fate::cleared) return;
    if (std::exchange(isPlayCleanEndSound_, false)) view_.COM<Audio>().playClean2();
    addAt(hit.symbol, "green_burst_end").playAndRemove(fmt::format("animation{}", hit.symbol.deno));
  });
  // The gold clip of an upgraded symbol starts along with the glow, whereas the end burst of a
  // cleared one waits for the glow to finish.
  if (hit.fate != Fate::upgraded) return;
  const int variant = view_.context().random.between(1, kUpgradeVariants);
  addAt(symbol, "gold_sbig")
      .setTimeScale(kUpgradeTimeScale)
      .playAndRemove(fmt::format("animation{}_{}", symbol.deno, variant));
}

void BoardEffects::playFreeIconAni(const Placed& symbol) {
  addHighlight(symbol, Form::zoomed, fmt::format("scatter_{}_{}", symbol.row, symbol.col));
}

void BoardEffects::addHighlight(const Placed& symbol, Form form, std::string_view name) {
  if (symbol.icon != kScatter) return;
  ClipPlayer& clip = addAt(symbol, "scatter").play(scatterClip(symbol.deno, form), Loop::yes);
  clip.setName(name);
  animaitonMaps_.push_back({&clip, symbol.deno});
}

void BoardEffects::findFreeIcon(const Board& board, Form form, const Cascade& pending) {
  hideAllIconAni();
  for (const Placed& symbol : board.symbolsInView()) {
    const bool hasLanded = symbol.onTopReel() ? symbol.col - 1 <= kTopCells - pending.topCleared
                                              : symbol.row <= kRows - pending.cleanList[symbol.col];
    if (!hasLanded) continue;
    addHighlight(symbol, form,
                 fmt::format("scatter_{}_{}_{}", symbol.row, symbol.col, symbol.deno));
  }
}

void BoardEffects::zoomoutFreeAni() {
  for (const Highlight& highlight : animaitonMaps_) {
    // The clip changes between two pulses of 0.6 seconds each, so the whole move takes 1.2.
    const auto zoom = [highlight] {
      highlight.clip->play(scatterClip(highlight.deno, Form::zoomed), Loop::yes);
    };
    highlight.clip->runAction(act::sequence({pulse(), act::call(zoom), pulse()}));
  }
}

void BoardEffects::hideAllIconAni() {
  // The list is emptied as it is read, so no pointer to a removed clip stays behind for
  // zoomoutFreeAni.
  for (const Highlight& highlight : std::exchange(animaitonMaps_, {})) {
    highlight.clip->removeFromParent();
  }
}

}  // namespace pemo::zorav
