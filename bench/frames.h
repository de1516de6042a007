#pragma once

#include <chrono>
#include <thread>

#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace pemo::bench {

/// Simulated time outruns the decoder, which in play is done within the first few seconds.
inline void finishPreloading(Stage& stage) {
  // At a display's pace, or what was loaded first would have idled away by the end.
  constexpr std::chrono::milliseconds kFrame{8};
  for (; stage.renderer().isPreloading(); std::this_thread::sleep_for(kFrame)) {
    stage.renderer().buildFrame();
  }
}

/// Runs a frame's update and builds its draw list.
inline double timedFrameMilliseconds(Stage& stage, float seconds) {
  return 1000 * secondsOnce([&] {
           stage.update(seconds);
           stage.renderer().buildFrame();
         });
}

}  // namespace pemo::bench
