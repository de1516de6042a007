#pragma once

#include "engine/action.h"

namespace pemo {

/// How a dialog comes and goes.
enum class uiac {
  none,
  ac1,  ///< Pops in, overshooting a little.
  ac2,  ///< Shrinks and fades away.
  ac3,  ///< Grows in.
};

/// The scale from which `ac1` and `ac3` start.
inline constexpr float kPopStartScale = 0.7f;

Action getUIActionByType(uiac type);

/// What the veil behind a dialog does meanwhile.
Action veilAction(uiac type);

}  // namespace pemo
