#pragma once

#include <functional>

namespace pemo {

class Label;

/// Shows the label and counts from `total` down to 0 on its timer "CountDown": the first value at
/// once, the next every `interval` seconds. By default a value becomes the label's text, and the
/// end, which comes with the 0, hides it. Both numbers must be above 0.
void CountDownText(Label& text, float total, float interval,
                   std::function<void(float left)> onValue = {}, std::function<void()> onEnd = {});

}  // namespace pemo
