#pragma once

#include <cstdint>
#include <functional>

namespace pemo {

class Label;

/// Shows an amount at once, ending any count-up, and remembers it for the next one.
void flushHaveCoin(Label& text, std::int64_t amount);

/// Counts up from the remembered amount in ten steps, a little faster in auto-play, while the text
/// swells. A lower amount is just shown. With `onEnd` the text stays swollen and the new amount is
/// not remembered: call `flushHaveCoin` before the next count.
void playScoreAddAni(Label& text, std::int64_t amount, bool isAuto = false,
                     std::function<void()> onEnd = {});

/// The amount from which the next count-up starts. It is 0 at first.
std::int64_t& rememberedAmount(Label& text);

}  // namespace pemo
