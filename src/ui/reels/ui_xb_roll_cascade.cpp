// The treasure reel's falls, its marks and its mask.

#include <algorithm>

#include "base/log.h"
#include "engine/clips/clip_player.h"
#include "ui/reels/ui_xb_roll.h"

namespace pemo {
namespace {

/// The highest slots that are on the board.
constexpr int kColumnLimit = 8;
constexpr int kStripLimit = 4;
constexpr int kTallestScatter = 2;
constexpr int kTallestWild = 4;

constexpr int kMarkZ = 1;
constexpr int kSmokeZ = 99;
constexpr int kParkedZ = 1;
// A marked cell adds its slot to these, so a higher cell covers a lower one. A column reaches at
// most 20 + 8 = 28 for a wild and 25 + 8 = 33 for a scatter, still under the mask's 50.
constexpr int kWildZ = 20;
constexpr int kScatterZ = 25;
constexpr int kMaskZ = 50;
constexpr int kLiftedZ = 60;

/// How far a first fall overshoots its slot, and how far it swings back.
struct Swing {
  float over;
  float back;
};
constexpr Swing kColumnSwing{10, 5};
constexpr Swing kStripSwing{15, 10};

// The seconds of each leg of a fall.
constexpr float kFirstFallLeg = 0.15f;
constexpr float kSecondFallLeg = 0.12f;
constexpr float kLegPerExtraSlot = 0.05f;
constexpr float kTeaserShortLeg = 0.2f;
constexpr float kTeaserLongLeg = 0.35f;
constexpr float kTeaserStripLeg = 0.18f;
constexpr float kTeaserSecondLeg = 0.25f;
constexpr int kTeaserShortDrop = 2;
constexpr float kSecondFallRebound = 3;
constexpr float kTeaserRebound = 5;

constexpr float kPulseBeat = 0.1f;
constexpr float kPulseScale = 1.05f;

// Adds 0.05 s for each slot after the first: a base of 0.15 and a drop of 3 give 0.15 + 0.05 * 2 =
// 0.25 s.
float legFor(float base, int drop) {
  return base + kLegPerExtraSlot * static_cast<float>(drop - 1);
}

}  // namespace

ClipPlayer* XBGrid::mark() const { return static_cast<ClipPlayer*>(animation_.get()); }

void XBGrid::setMark(ClipPlayer& mark) { animation_ = mark; }

void XBGrid::removeMark() {
  if (animation_) animation_->removeFromParent();
}

int UIXBRoll::boardLimit() const { return config_.isTopPanel ? kStripLimit : kColumnLimit; }

void UIXBRoll::removeGridIcon(int grid_index) {
  auto* cell = static_cast<XBGrid*>(ring_.takeOut(grid_index));
  if (!cell) return;
  // Taking one wild out also removes the marks of the other wilds; those that fall afterwards get
  // a new one from dropCell.
  if (cell->getIconKey().id == kWild) hideWildAnimation();
  // Undoes the z of a mark or a lift, which the cell would otherwise carry along.
  cell->setZOrder(kParkedZ);
}

void UIXBRoll::fallDown(Keys icons, int cleanNum) {
  firstFall(icons, cleanNum, [](int drop) { return legFor(kFirstFallLeg, drop); });
}

void UIXBRoll::dbFallDown(Keys icons, int cleanNum) {
  firstFall(icons, cleanNum, [this](int drop) {
    if (config_.isTopPanel) return kTeaserStripLeg;
    return drop > kTeaserShortDrop ? kTeaserLongLeg : kTeaserShortLeg;
  });
  ring_.forgetGaps();
}

void UIXBRoll::firstFall(Keys icons, int cleanNum, const std::function<float(int)>& legSeconds) {
  // This limit matters for cells from beyond the board. When a strip loses all four, it is max(4 -
  // 4, 1) = 1, so the cell of slot 5 falls to 1 in this pass. When it loses three, that cell would
  // land on 2 and waits for the second fall.
  const int landingLimit = std::max(boardLimit() - cleanNum, 1);
  const Swing swing = config_.isTopPanel ? kStripSwing : kColumnSwing;
  // A tall symbol raises one puff: the cells that it covers land right after its own.
  const auto covered = std::make_shared<int>(0);

  for (XBGrid& cell : cells()) {
    const int drop = ring_.gapsBelow(cell);
    if (drop == 0) continue;
    const int slot = cell.getIndex() - drop;
    // A cell on the board always falls now: it may end above the limit when a symbol that reached
    // over the board's top was taken out, and the second fall would leave it hanging.
    if (slot > landingLimit && cell.getIndex() > boardLimit()) break;

    // A symbol three cells tall puffs and sets the counter to 2, so the next two landings only
    // count it down. This relies on landings in slot order: a higher cell has no fewer gaps below
    // it, so its leg is no shorter. The counter is shared because the landings outlast this call.
    const auto land = [this, &cell, covered] {
      if (config_.isTopPanel || (*covered)-- > 0) return;
      *covered = cell.getIconKey().cells - 1;
      playSmokeAni(cell);
    };
    const float leg = legSeconds(drop);
    // Three equal legs: past the slot, back over it, then to rest. In a plain fall, a column cell
    // that drops 3 is 10 beyond its slot after 0.25 s, puffs, swings 5 to the other side and rests
    // after 0.75 s.
    dropCell(cell, slot, icons,
             act::sequence({ring_.legs(slot, {{leg, -swing.over}}), act::call(land),
                            ring_.legs(slot, {{leg, swing.back}, {leg, 0}})}));
  }
}

// Takes its own copy of the keys because it is suspended between cells, when a caller's list could
// be gone.
Task UIXBRoll::fallDownAgain(std::vector<SymbolKey> icons, int cleanNum) {
  for (XBGrid* cell : incomingCells(cleanNum)) {
    secondFall(*cell, icons, cleanNum, legFor(kSecondFallLeg, cleanNum), kSecondFallRebound);
    if (!config_.isTopPanel) co_await WaitForSeconds(0);
  }
  ring_.forgetGaps();
}

void UIXBRoll::dbSlowFallDown(Keys icons, int cleanNum) {
  for (XBGrid* cell : incomingCells(cleanNum)) {
    secondFall(*cell, icons, cleanNum, kTeaserSecondLeg, kTeaserRebound);
  }
}

std::vector<XBGrid*> UIXBRoll::incomingCells(int cleanNum) const {
  std::vector<XBGrid*> incoming;
  for (XBGrid& cell : cells()) {
    if (cleanNum > 0 && cell.getIndex() > boardLimit()) incoming.push_back(&cell);
  }
  return incoming;
}

void UIXBRoll::secondFall(XBGrid& cell, Keys icons, int cleanNum, float legSeconds, float rebound) {
  // These cells start above the board, so each moves by the whole count: with 2 taken out, the
  // cell of slot 9 comes to 7.
  const int slot = cell.getIndex() - cleanNum;
  std::vector<Action> way{ring_.legs(slot, {{legSeconds, 0}})};
  if (!config_.isTopPanel) {
    way.push_back(act::call([this, &cell] { playSmokeAni(cell); }));
    way.push_back(ring_.legs(slot, {{legSeconds, rebound}, {legSeconds, 0}}));
  }
  dropCell(cell, slot, icons, act::sequence(std::move(way)));
}

void UIXBRoll::dropCell(XBGrid& cell, int slot, Keys icons, const Action& fall) {
  ring_.drop(cell, slot, fall);
  if (slot >= 1 && slot <= std::ssize(icons)) {
    cell.log().guard("reel", [&] { cell.switchIcon(icons[slot - 1]); });
  }
  // Goes by the cell's own key, not the list's, because a key without a picture leaves the old one
  // in place.
  showAniamtion(cell.getIconKey(), cell);
}

void UIXBRoll::showMask() { rollmask_.show().setZOrder(kMaskZ); }

void UIXBRoll::hideMask() { rollmask_.hide().setZOrder(0); }

void UIXBRoll::showRemoveNode(int row) {
  if (row >= 1 && row <= ring_.size()) cells()[row - 1].setZOrder(kLiftedZ);
}

bool UIXBRoll::isDuobaoIcon(SymbolKey icon) {
  return icon.id == kScatter && icon.cells >= 1 && icon.cells <= kTallestScatter;
}

bool UIXBRoll::isBaidaIcon(SymbolKey icon) {
  return icon.id == kWild && icon.cells >= 1 && icon.cells <= kTallestWild;
}

void UIXBRoll::showAniamtion(SymbolKey icon_key, XBGrid& ndGrid) {
  const int slot = ndGrid.getIndex();
  if (isDuobaoIcon(icon_key) && slot <= boardLimit()) {
    if (!ndGrid.mark()) addMark(ndGrid, "scatter.json", icon_key);
    // Set even when the mark is already there, because a fall changes the slot that the z is built
    // on.
    ndGrid.setZOrder(kScatterZ + slot);
  } else if (isBaidaIcon(icon_key) && slot <= kColumnLimit && !ndGrid.mark()) {
    addMark(ndGrid, "wild.json", icon_key);
    ndGrid.setZOrder(kWildZ + slot);
  }
}

void UIXBRoll::addMark(XBGrid& cell, std::string_view file, SymbolKey key) {
  auto& mark = cell.add<ClipPlayer>(config_.clipFolder + std::string(file));
  mark.play(fmt::format("animation{}", key.cells), Loop::yes);
  // With the default cell size, a symbol two cells tall measures 125 by 220, so its mark stands at
  // (62.5, 110).
  mark.setPosition(Size{config_.icon_w, config_.icon_h * static_cast<float>(key.cells)}.centre());
  mark.setZOrder(kMarkZ);
  cell.setMark(mark);
}

void UIXBRoll::hideAllAnimation() {
  for (XBGrid& cell : cells()) cell.removeMark();
}

void UIXBRoll::hideWildAnimation() {
  for (XBGrid& cell : cells()) {
    if (isBaidaIcon(cell.getIconKey())) cell.removeMark();
  }
}

void UIXBRoll::freeAniBoom() {
  for (XBGrid& cell : cells()) {
    if (!cell.mark() || !isDuobaoIcon(cell.getIconKey())) continue;
    cell.mark()->runAction(
        act::sequence({act::delay(kPulseBeat), act::scaleTo(kPulseBeat, kPulseScale),
                       act::scaleTo(kPulseBeat, 1)}));
  }
}

void UIXBRoll::playSmokeAni(XBGrid& ndGrid) {
  auto& smoke = ndGrid.add<ClipPlayer>(config_.clipFolder + "smokecut.json");
  // Only x is set, so the smoke stays at the height of the cell's origin, the symbol's lower edge.
  // As a child of the cell, it moves along through the rebound.
  smoke.playAndRemove("animation").setX(config_.icon_w / 2).setZOrder(kSmokeZ);
}

}  // namespace pemo
