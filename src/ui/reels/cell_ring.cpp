/*
 * Moves a ring of cells by giving them new slots first and returning or playing the action that
 * carries them there, so slots run ahead of positions during a move. The cell list is kept sorted
 * by slot, which `halt` and `takeOut` rely on to find the lowest and highest cell. `stepHome`
 * chains steps until the cells are home, while a cascade uses `takeOut`, `gapsBelow` and `drop`.
 */
#include "ui/reels/cell_ring.h"

#include <algorithm>

namespace pemo {
namespace {

constexpr float kBounceOutSeconds = 0.05f;
constexpr float kBounceBackSeconds = 0.08f;

}  // namespace

CellRing::~CellRing() {
  // The panel may have gone first and taken its cells along, so only live handles are touched.
  for (const auto& cell : handles_) {
    if (cell) cell->stopAllActions();
  }
}

void CellRing::add(RingCell& cell) {
  cell.setPosition(placeOf(cell.getIndex()));
  cells_.push_back(&cell);
  handles_.emplace_back(cell);
}

RingCell* CellRing::find(int slot) const {
  const auto found = std::ranges::find(cells_, slot, &RingCell::getIndex);
  return found == cells_.end() ? nullptr : *found;
}

// With `first` at y 50 and a pitch of 100 upwards, slot 3 and 20 beyond give 50 + 200 + 20 = 270.
// The pitch must not be zero, as its length divides it.
Vec2 CellRing::placeOf(int slot, float beyond) const {
  return slots_.first + slots_.pitch * static_cast<float>(slot - 1) +
         slots_.pitch / slots_.pitch.length() * beyond;
}

Action CellRing::legs(int slot, std::initializer_list<Leg> legs) const {
  std::vector<Action> moves;
  for (const Leg& leg : legs) moves.push_back(act::moveTo(leg.seconds, placeOf(slot, leg.beyond)));
  return act::sequence(std::move(moves));
}

Action CellRing::step(float seconds) {
  std::vector<std::pair<RingCell*, Vec2>> starts;
  for (RingCell* cell : cells_) {
    const int slot = nextSlot(cell->getIndex());
    cell->stopAllActions();
    // Only a wrapping cell gets a higher slot. It jumps there at once instead of sliding back
    // across the reel: of five cells, the one on slot 0 goes to slot 4.
    if (slot > cell->getIndex()) cell->setPosition(placeOf(slot));
    cell->setIndex(slot);
    starts.emplace_back(cell, cell->position());
  }
  sort();
  restack();
  return act::tween(seconds, [this, starts = std::move(starts)](float progress) {
    for (const auto& [cell, start] : starts) {
      cell->setPosition(mix(start, placeOf(cell->getIndex()), progress));
    }
  });
}

Action CellRing::stepAndBounce(float seconds, float springback) {
  const Action move = step(seconds);
  // Ending at `size() - 2` leaves out the highest slot, where the wrapped cell now stands.
  return act::sequence(
      {move, sway(0, size() - 2, {{kBounceOutSeconds, springback}, {kBounceBackSeconds, 0}})});
}

Action CellRing::sway(int first, int last, std::initializer_list<Leg> legs) const {
  std::vector<Action> moves;
  float from = 0;
  for (const Leg& leg : legs) {
    moves.push_back(act::tween(leg.seconds, [=, this](float progress) {
      for (RingCell* cell : cells_) {
        const int slot = cell->getIndex();
        if (slot < first || slot > last) continue;
        cell->setPosition(placeOf(slot, mix(from, leg.beyond, progress)));
      }
    }));
    from = leg.beyond;
  }
  return act::sequence(std::move(moves));
}

void CellRing::stepHome(Homing homing, std::function<void()> done) {
  // The count goes up in this call's own copy, which the next step receives. Step 10 of a ring of
  // five is 2 turns.
  const float turns = static_cast<float>(homing.firstStep++) / static_cast<float>(size());
  const float speed = homing.speedAt(turns);
  const bool isLast = speed >= homing.slowEnough && isOneStepFromHome();
  const Action move = homing.move(speed, isLast);
  if (isLast) return motion_.play(move, std::move(done));
  motion_.play(move, [=, this] { stepHome(homing, done); });
}

bool CellRing::isOneStepFromHome() const {
  // The cells keep their order, so one speaks for all. The cell built on slot N is home on slot 0.
  const RingCell& cell = *cells_.front();
  // The remainder makes slots 0 and N the same: of five cells, the one built on 5 is due on 0, and
  // (0 - 5) % 5 is 0.
  return (nextSlot(cell.getIndex()) - cell.getOriginalIndex()) % size() == 0;
}

void CellRing::halt() {
  motion_.stop();
  forgetGaps();
  sort();
  const bool asBuilt = cells_.front()->getIndex() == 1 && cells_.back()->getIndex() == size();
  // From slots 1 to N the last cell moves to the front and takes slot 0, so the others keep their
  // slots.
  if (asBuilt) std::ranges::rotate(cells_, cells_.end() - 1);
  for (int slot = 0; RingCell * cell : cells_) {
    cell->stopAllActions();
    cell->setPosition(placeOf(slot));
    cell->shiftTo(slot++);
  }
}

void CellRing::settle() {
  halt();
  for (RingCell* cell : cells_) cell->setOriginalIndex(cell->getIndex());
}

void CellRing::restack() {
  for (RingCell* cell : cells_) cell->setZOrder(size() - cell->getIndex());
}

RingCell* CellRing::takeOut(int slot) {
  RingCell* cell = find(slot);
  if (!cell) return nullptr;
  gaps_.push_back(slot);
  cell->stopAllActions();
  // With slots 0 to 4, taking out 1 and then 2 parks those cells on 5 and 6.
  cell->shiftTo(cells_.back()->getIndex() + 1);
  cell->setPosition(placeOf(cell->getIndex()));
  sort();
  return cell;
}

// A cell's slot less this count closes the gaps: with 1 and 2 taken out, the cell on 4 belongs on
// 2.
int CellRing::gapsBelow(const RingCell& cell) const {
  return static_cast<int>(
      std::ranges::count_if(gaps_, [&](int gap) { return gap < cell.getIndex(); }));
}

// The list is not sorted again, so cells must not overtake one another as they drop.
void CellRing::drop(RingCell& cell, int slot, const Action& fall) {
  cell.setZOrder(size() - slot);
  cell.shiftTo(slot);
  cell.stopAllActions();
  cell.runAction(fall);
}

void CellRing::sort() { std::ranges::sort(cells_, {}, &RingCell::getIndex); }

}  // namespace pemo
