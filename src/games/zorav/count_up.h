#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets/label.h"

namespace pemo::zorav {

/// Counts from 0 to `total` in about `ticks` hundredths of a second, as the label's timer `tag`.
inline void countUp(Label& label, std::string_view tag, std::int64_t total, int ticks,
                    std::function<void()> onEnd) {
  constexpr float kTickSeconds = 0.01f;
  const std::int64_t step = std::max<std::int64_t>(total / ticks, 1);
  label.setText("0").startTimer(
      tag, kTickSeconds,
      [=, &label, shown = std::int64_t{0}]() mutable {
        shown = std::min(shown + step, total);
        label.setText(std::to_string(shown));
        return shown < total ? Tick::again : Tick::stop;
      },
      std::move(onEnd));
}

}  // namespace pemo::zorav
