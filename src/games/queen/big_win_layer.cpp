/*
 * Plays the show for a big win: a clip with sound, a score that counts up to the spin's win, and
 * coin particles, all timed by delays on `layer_`. In auto or free play it closes by itself, and
 * otherwise it waits for a touch, which completes the count and closes a little later. Both ways
 * end in `close`, which stops the show and then reports the cause to the owner.
 */
#include "games/queen/big_win_layer.h"

#include "engine/clips/clip_player.h"
#include "engine/particles.h"
#include "games/queen/control_bar.h"
#include "games/queen/queen_scroll_num.h"
#include "services/audio/audio_mgr.h"

namespace pemo::queen {
namespace {

// `countSeconds` is a duration that starts at `kCountAt`, while `endsAt` is measured from the
// start of the show. The timed close does not wait for the count: below the super tier the count
// runs from second 1 to 8, and the close comes at 5.
struct Show {
  std::string_view clip;
  float countSeconds;
  float endsAt;
};

Show showOf(BigWin tier) {
  if (tier == BigWin::super) return {"superwin", 12, 9};
  return {tier == BigWin::mega ? "megawin" : "bigwincannon", 7, 5};
}

// Seconds from the start.
constexpr float kCountAt = 1;
// Later than `kCountAt`, so a touch finds the score already on show and counting.
constexpr float kSkippableAt = 1.3f;
constexpr float kSecondFanfareAt = 5;

// Seconds from a touch to the close.
constexpr float kLingerWhenCounted = 0.5f;
constexpr float kLingerWhenCut = 1;

constexpr Vec2 kScorePlace{0, -100};

Action scoreEntrance() {
  return act::sequence({act::spawn({act::fadeIn(2), act::scaleTo(2, 1.1f)}), act::scaleTo(1, 1)});
}

Action scoreBump() { return act::sequence({act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1)}); }

}  // namespace

BigWinLayer::BigWinLayer(SceneRefs scene, ControlBar& controls,
                         std::function<void(ClosedBy)> onClosed)
    : QueenComponent(scene),
      onClosed_(std::move(onClosed)),
      layer_(node("Node_aniBigWin")),
      tapLayer_(node("Panel_bigwin")),
      bigWinScore_(node("bigwinAni").add<QueenScrollNum>()) {
  bigWinScore_.setName("bigWinScore").setPosition(kScorePlace).hide();
  // Only the start of a touch counts, and one that `stopsAuto` accepts does not skip the show as
  // well.
  tapLayer_.as<Widget>().onTouch([this, &controls](const Touch& touch) {
    if (touch.phase == TouchPhase::began && !controls.stopsAuto(touch)) skip();
  });
}

void BigWinLayer::playBigWinAni(BigWin tier) {
  const Show show = showOf(tier);
  layer_.show();
  bigWinEffectId_ = playEffect("queen_bigwin");
  node<ClipPlayer>("bigwinAni").play(show.clip).show();

  layer_.after(kCountAt, [=, this] { showBigWinCoin(show.countSeconds); });
  layer_.after(kSkippableAt, [this] { tapLayer_.show(); });
  if (tier == BigWin::super) layer_.after(kSecondFanfareAt, [this] { playSecondFanfare(); });
  layer_.after(show.endsAt, [this] {
    // Asked when the time is up and not at the start, so a player who has left auto play meanwhile
    // closes the show by touch.
    if (state_.isAuto || state_.isFree) close(ClosedBy::time);
  });
}

void BigWinLayer::showBigWinCoin(float seconds) {
  bigWinScore_.jumpTo(0);
  bigWinScore_.setScale(0).setOpacity(0).show().runAction(scoreEntrance());
  bigWinScore_.scrollTo(0, state_.spinWin(), seconds);
  auto& coins = node<Particles>("Particle_bigwin");
  coins.show();
  coins.reset();
}

void BigWinLayer::playSecondFanfare() {
  context_.audio.stopEffect(bigWinEffectId_);
  // Takes the place of the first sound's id, so `close` stops the fanfare that is playing now.
  bigWinEffectId_ = playEffect("queen_superbigwin");
  playEffect("queen_superbigwin_boom");
}

void BigWinLayer::skip() {
  // Read before the jump below, which would make the two values equal.
  const bool isCounted = bigWinScore_.value() == state_.spinWin();
  // The touch may fall into the entrance, so the score is put at full size and opacity at once.
  bigWinScore_.setScale(1).setOpacity(Node::kOpaque).stopAllActions();
  bigWinScore_.jumpTo(state_.spinWin());
  if (!isCounted) bigWinScore_.runAction(scoreBump());
  // Hidden straight away, so a second touch cannot start another delay. A score that was cut short
  // stays for 1 second, a finished one for 0.5.
  tapLayer_.hide().after(isCounted ? kLingerWhenCounted : kLingerWhenCut,
                         [this] { close(ClosedBy::touch); });
}

void BigWinLayer::close(ClosedBy cause) {
  // The timed close and a touch's each wait on one of these, so only the first of them happens.
  layer_.hide().stopAllActions();
  tapLayer_.hide().stopAllActions();

  bigWinScore_.hide().stopAllActions();
  auto& coins = node<Particles>("Particle_bigwin");
  coins.hide();
  coins.stop();
  auto& clip = node<ClipPlayer>("bigwinAni");
  clip.hide();
  clip.clearTracks();
  context_.audio.stopEffect(bigWinEffectId_);
  // Comes last, when everything is stopped, so a callback that starts another show does not have
  // it torn down here.
  onClosed_(cause);
}

}  // namespace pemo::queen
