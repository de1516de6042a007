/*
 * Drives the reels through chained actions. roll() sends each column into a first leg, and the end
 * of every leg asks nextStep() whether to run another, land, or descend slowly. stopRoll() merely
 * stores the result, which the columns notice at their next leg end; the last column to rest calls
 * onLanded_. burst() and refill() then work on that same grid_, so they need a landed result.
 */
#include "games/queen/queen_roll.h"

#include "engine/clips/clip_player.h"
#include "games/queen/queen_col.h"
#include "services/audio/audio_mgr.h"

namespace pemo::queen {
namespace {

constexpr int kLastColumn = kColumns - 1;

// Heights are in windows, times in seconds, and a column falls by a window in three leg units.
constexpr float kLegEnd = -3;
constexpr float kLandingEnd = -4;
constexpr float kBounce = 1 / 4.5f;
constexpr float kLegUnit = 0.055f;
constexpr float kAnticipationLegUnit = 0.07f;
constexpr float kUnitsPerWindow = 3;
constexpr float kUnitsPerBounce = 1 / 1.5f;
constexpr float kTurboSpeed = 1.4f;
constexpr float kQuickDrop = 0.1f;
constexpr float kQuickRest = 0.1f;

// The slow descent of an anticipation.
constexpr float kDescentStart = 5;
constexpr float kDescentDip = -30 / QueenCol::kWindowHeight;
constexpr float kDescentDipSeconds = 0.15f;

constexpr int kLightZ = 10;
constexpr float kLightY = 200;
constexpr float kLightScale = 0.8f;
constexpr int kWinLineZ = 200;
constexpr Vec2 kWinLinePlace{0, 350};
constexpr Vec2 kWinLineScale{0.97f, 1};
constexpr float kWinLinePace = 0.95f;

}  // namespace

QueenRoll::QueenRoll(SceneRefs scene, std::function<void()> onLanded)
    : QueenComponent(scene), onLanded_(std::move(onLanded)), panel_(node("Panel")) {
  for (int column = 0; column < kColumns; ++column) {
    const int number = column + 1;
    const float x = ColumnStrip::columnX(panel_.size().width, number, kColumns);
    columns_[column] = &panel_.add<QueenCol>(column);
    // The columns get z orders 9 down to 5, so each lies above its right neighbour and all of them
    // lie below the lights at 10.
    columns_[column]->setName(fmt::format("col{}", number)).setX(x).setZOrder(kLightZ - number);
    lights_[column] = &panel_.add<ClipPlayer>(clipPath("light")).play("animation", Loop::yes);
    lights_[column]->setName(fmt::format("rollSkel{}", number)).setPosition({x, kLightY});
    lights_[column]->setScale(kLightScale).setZOrder(kLightZ).hide();
  }
}

void QueenRoll::roll() {
  static constexpr Pace kNormal{
      .stagger = 0.1f, .slide = 0.15f, .legUnit = kLegUnit, .firstLegUnits = 3, .lift = kBounce};
  static constexpr Pace kTurbo{
      .slide = kNormal.slide / 2, .legUnit = kLegUnit / kTurboSpeed, .firstLegUnits = 3.5f};

  pace_ = isTurbo() ? kTurbo : kNormal;
  legs_ = {};
  grid_.reset();
  firstSlowColumn_.reset();
  // At the normal pace this is 0.055 * (1 / 1.5 + 3 * 3), about 0.53 seconds: the fall from the
  // lifted position through zero and on to three windows below.
  const float firstLeg = pace_.legUnit * (kUnitsPerBounce - kLegEnd * pace_.firstLegUnits);
  for (int column = 0; column < kColumns; ++column) {
    QueenCol& reel = *columns_[column];
    reel.changeBlurTex();
    reel.over = false;
    reel.play(
        act::sequence({act::delay(pace_.stagger * static_cast<float>(column)),
                       reel.slideTo(pace_.lift, pace_.slide), reel.slideTo(kLegEnd, firstLeg)}),
        [=, this] { endFirstLeg(column); });
  }
}

void QueenRoll::stopRoll(Grid grid) {
  // The slow column is worked out first, because the next line moves the grid away. Once grid_ is
  // set, the columns may land at their next leg end.
  firstSlowColumn_ = anticipationColumn(grid);
  grid_ = std::move(grid);
}

void QueenRoll::abandon() {
  for (QueenCol* reel : columns_) reel->play(reel->dropIn(kQuickDrop));
}

void QueenRoll::endFirstLeg(int column) {
  columns_[column]->paintRowBelow(true);
  if (column == 0 && grid_ && state_.rollStopTag && !state_.isSpeedUp) {
    return landAll(Landing::quick);
  }
  nextStep(column);
}

void QueenRoll::nextRoll(int column) {
  // One slow column slows the legs of all that still spin, not just its own: a leg then takes 2 *
  // 3 * 0.07 = 0.42 seconds instead of 0.33 at the normal pace.
  const float unit = firstSlowColumn_ ? kAnticipationLegUnit : pace_.legUnit;
  columns_[column]->runLeg(kLegEnd, 2 * kUnitsPerWindow * unit, [=, this] { nextStep(column); });
}

void QueenRoll::nextStep(int column) {
  ++legs_[column];
  if (!grid_) return nextRoll(column);
  // After a quick stop the first column lands them all.
  if (state_.rollStopTag) return column == 0 ? landAll(Landing::normal) : nextRoll(column);

  const int left = column - 1;
  // A column lands only after its left neighbour, and not before it has run as many legs. If
  // column 0 landed at its third leg end, column 1 rolls on until its own third, which keeps the
  // stagger between them.
  if (column > 0 && (!columns_[left]->over || legs_[column] < legs_[left])) return nextRoll(column);
  if (anticipates(column)) return keepRoll(column);
  overRoll(column, isTurbo() ? Landing::quick : Landing::normal);
}

// Asked afresh at each leg end, so switching to fast play in mid-spin cancels the slow descents
// still to come. Unlike isTurbo(), the switch counts here in a free game too.
bool QueenRoll::anticipates(int column) const {
  return firstSlowColumn_ && column >= *firstSlowColumn_ && !state_.isSpeedUp;
}

void QueenRoll::landAll(Landing landing) {
  for (int column = 0; column < kColumns; ++column) overRoll(column, landing);
}

void QueenRoll::overRoll(int column, Landing landing) {
  QueenCol& reel = *columns_[column];
  node("Button_stop").hide();
  reel.paintRowBelow(false);
  reel.showResult(*grid_);
  // Set as the landing starts, not when it ends, so that the right neighbour may begin its own
  // landing while this column is still settling.
  reel.over = true;
  reel.play(landing == Landing::quick ? quickLanding(column) : normalLanding(column),
            [=, this] { cameToRest(column); });
}

Action QueenRoll::normalLanding(int column) {
  const QueenCol& reel = *columns_[column];
  const bool isHurried = (state_.isSpeedUp || state_.rollStopTag) && !state_.isFree;
  playSymbolSounds(column);
  return act::sequence({reel.landing(kLandingEnd, kUnitsPerWindow * pace_.legUnit),
                        reel.slideTo(isHurried ? 0 : -kBounce, kUnitsPerBounce * pace_.legUnit),
                        act::call([this] { playNormalStop(); }), reel.slideTo(0, pace_.slide)});
}

Action QueenRoll::quickLanding(int column) {
  if (column == kLastColumn) playEffect("queen_quickStopCol");
  return act::sequence({columns_[column]->dropIn(kQuickDrop),
                        act::call([=, this] { playSymbolSounds(column); }),
                        act::delay(kQuickRest)});
}

// Lands a column slowly, in 0.9 seconds down to height 2 and 2.8 more to rest. over is set only at
// the very end, so the right neighbour keeps rolling until then. Slow descents therefore never
// overlap, and one slowRollEffect_ is enough for all columns.
void QueenRoll::keepRoll(int column) {
  QueenCol& reel = *columns_[column];
  reel.sharpenFillers();
  reel.showResult(*grid_);
  lights_[column]->show();
  slowRollEffect_ = playEffect("queen_slowRoll");

  const Action descent = act::sequence({reel.jumpTo(kDescentStart), reel.slideTo(4, 0.2f),
                                        reel.slideTo(3, 0.3f), reel.slideTo(2, 0.4f)});
  const Action slowLanding = act::sequence({reel.slideTo(1, 1.0f), reel.slideTo(0, 1.5f),
                                            reel.slideTo(kDescentDip, kDescentDipSeconds),
                                            reel.slideTo(0, kDescentDipSeconds)});
  reel.play(
      act::sequence({descent, act::call([=, this] { playSymbolSounds(column); }), slowLanding}),
      [=, this] {
        playNormalStop();
        lights_[column]->hide();
        context_.audio.stopEffect(slowRollEffect_);
        columns_[column]->over = true;
        cameToRest(column);
      });
}

void QueenRoll::playSymbolSounds(int column) const {
  if (columns_[column]->shows(kScatter)) playEffect("queen_cannon");
  if (columns_[column]->shows(kWild)) playEffect("queen_wild");
}

void QueenRoll::playNormalStop() const {
  context_.audio.playEffect(soundPath("queen_normalStopCol", ".wav"));
}

void QueenRoll::cameToRest(int column) {
  if (column == kLastColumn) onLanded_();
}

void QueenRoll::burst(const Wins& wins) {
  playEffect("queen_clean");
  for (QueenCol* reel : columns_) reel->playIconMask(true);
  for (const Cell cell : wins.cells) columns_[cell.column]->runWin(cell.row);
  for (const LineWin& win : wins.lines) {
    auto& line = panel_.add<ClipPlayer>(clipPath("all_pattern"));
    line.setName("all_pattern").setPosition(kWinLinePlace).setScale(kWinLineScale);
    line.setZOrder(kWinLineZ);
    line.setTimeScale(kWinLinePace).playAndRemove(fmt::format("animation{}", win.line));
  }
}

void QueenRoll::refill(const Wins& wins) {
  // All burst cells leave both the reels and grid_ before any column falls, since fallDownAgain()
  // is given the grid to fill from. The grid stays changed for the next cascade.
  for (const Cell cell : wins.cells) {
    columns_[cell.column]->removeWinIcon(cell.row);
    grid_->remove(cell);
  }
  for (QueenCol* reel : columns_) {
    reel->playIconMask(false);
    reel->fallDownAgain(*grid_);
  }
}

void QueenRoll::playScatterAni() {
  for (QueenCol* reel : columns_) reel->showScatterBingoAni();
}

}  // namespace pemo::queen
