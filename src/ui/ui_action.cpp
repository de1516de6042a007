/*
 * Builds the timed actions that open or close a panel and fade the veil with it.
 */
#include "ui/ui_action.h"

namespace pemo {
namespace {

constexpr float kSeconds = 0.15f;

}  // namespace

Action getUIActionByType(uiac type) {
  if (type == uiac::none) return act::delay(0);
  if (type == uiac::ac2) {
    // The zero-second scale puts the node at full size first, so the shrink starts from 1 whatever
    // scale it had.
    return act::sequence({act::scaleTo(0, 1), act::spawn({act::scaleTo(kSeconds, 0, ease::sineIn),
                                                          act::fadeOut(kSeconds, ease::sineIn)})});
  }
  return act::sequence(
      {act::show(), act::scaleTo(0, kPopStartScale),
       act::scaleTo(kSeconds, 1, type == uiac::ac1 ? ease::backOut : ease::sineIn)});
}

Action veilAction(uiac type) {
  return type == uiac::ac2 ? act::fadeOut(kSeconds) : act::fadeIn(kSeconds);
}

}  // namespace pemo
