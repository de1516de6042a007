#pragma once

/// The phases of a spin, as the slot's components hear of them.
namespace pemo::zorav::event {

/// A spin has been asked for. It may still be refused.
struct onRoundStart {};
/// It was refused for want of coins.
struct resetMenu {};
/// Its request is about to go out.
struct onStartSpin {};
/// It has been shown to its end, or given up.
struct onRoundEnd {};

struct onStartAuto {};
struct onStopAuto {};

/// The player has closed the free game's start screen.
struct onFreeStart {};
/// The player has closed its summary.
struct onFreeOver {};

/// A bet button was pressed to some effect, or at the highest bet.
struct onAddBetScore {
  int betIndex;
};
struct onUpdateBetScore {
  int betIndex;
};

}  // namespace pemo::zorav::event
