#include "ui/ui_action.h"

namespace pemo {

Action getUIActionByType(uiac type) {
  constexpr float kSeconds = 0.15f;
  if (type == uiac::none) return act::delay(0);
  if (type == uiac::ac2) {
    return act::sequence({act::scaleTo(0, 1), act::spawn({act::scaleTo(kSeconds, 0, ease::sineIn),
                                                          act::fadeOut(kSeconds, ease::sineIn)})});
  }
  return act::sequence(
      {act::show(), act::scaleTo(0, kPopStartScale),
       act::scaleTo(kSeconds, 1, type == uiac::ac1 ? ease::backOut : ease::sineIn)});
}

}  // namespace pemo
