#pragma once

#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <vector>

#include "ui/reels/motion_track.h"
#include "ui/reels/ring_cell.h"

namespace pemo {

/// The N cells of a reel, which step along a line of slots and wrap from the lowest to the highest.
/// They are built on the slots 1 to N and hold 0 to N - 1 from the first step or stop on. A lower
/// cell draws over a higher one.
class CellRing {
 public:
  struct Slots {
    Vec2 first;  ///< Where slot 1 lies in the panel.
    Vec2 pitch;  ///< From one slot to the next higher.
  };

  /// One stretch of a cell's way: to `beyond` points past its slot, towards the higher slots.
  struct Leg {
    float seconds = 0;
    float beyond = 0;

    /// The same way in a multiple of the time.
    constexpr Leg operator*(float factor) const { return {seconds * factor, beyond}; }
  };

  /// A stop that steps on until the cells are back on their original slots.
  struct Homing {
    int firstStep = 0;
    /// The seconds of a step, by the turns of the ring that its number amounts to.
    std::function<float(float turns)> speedAt;
    /// The stop goes round again while its steps are shorter than this.
    float slowEnough = 0;
    std::function<Action(float speed, bool isLast)> move;
  };

  /// The cells are children of `panel`. Whichever of the two goes first, all motion ends.
  CellRing(Node& panel, Slots slots) : panel_(panel), slots_(slots), motion_(panel) {}
  ~CellRing();

  /// Makes the cells, from slot 1 up, drawing the keys that `icons` lacks.
  template <class Cell, class Key>
  void build(int amount, const std::shared_ptr<const ReelPictures<Key>>& pictures,
             std::span<const Key> icons, RandomSource& random) {
    require(pictures && amount > 1, "a reel needs pictures and at least two cells");
    for (int slot = 1; slot <= amount; ++slot) {
      const Key key = slot <= std::ssize(icons) ? icons[slot - 1] : pictures->randomKey(random);
      add(panel_.add<Cell>(pictures, key, slot));
    }
    restack();
  }

  Node& panel() const { return panel_; }
  int size() const { return static_cast<int>(cells_.size()); }
  /// By slot, lowest first.
  template <class Cell = RingCell>
  auto cells() const {
    return cells_ |
           std::views::transform([](RingCell* cell) -> Cell& { return static_cast<Cell&>(*cell); });
  }
  RingCell* find(int slot) const;
  Vec2 placeOf(int slot, float beyond = 0) const;
  int nextSlot(int slot) const { return slot > 0 ? slot - 1 : size() - 1; }
  /// The way of one cell around `slot`.
  Action legs(int slot, std::initializer_list<Leg> legs) const;

  /// The motion of the ring as a whole.
  MotionTrack& motion() { return motion_; }
  /// Gives every cell its next slot at once, and returns the move that takes them there. A bounce
  /// carries all but the wrapping cell `springback` points back and down again.
  Action step(float seconds);
  Action stepAndBounce(float seconds, float springback);
  /// Moves the cells of the slots `first` to `last` together.
  Action sway(int first, int last, std::initializer_list<Leg> legs) const;
  void stepHome(Homing homing, std::function<void()> done);

  /// Ends all motion and puts each cell on its slot, closing any gaps that a cascade has left.
  void halt();
  /// Halts, and makes the slots that the cells stand on the ones that a stop returns to.
  void settle();
  void restack();

  /// Parks the cell of a slot above the highest one and notes the gap. Null if the slot is empty.
  RingCell* takeOut(int slot);
  /// The slots taken out since `forgetGaps`, in that order.
  const std::vector<int>& gaps() const { return gaps_; }
  void forgetGaps() { gaps_.clear(); }
  int gapsBelow(const RingCell& cell) const;
  /// Gives a cell a lower slot; `fall` is the way there, and replaces what the cell was doing.
  void drop(RingCell& cell, int slot, const Action& fall);

 private:
  void add(RingCell& cell);
  bool isOneStepFromHome() const;
  void sort();

  Node& panel_;
  Slots slots_;
  std::vector<RingCell*> cells_;
  std::vector<Weak<RingCell>> handles_;
  std::vector<int> gaps_;
  MotionTrack motion_;
};

}  // namespace pemo
