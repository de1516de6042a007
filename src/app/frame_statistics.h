#pragma once

#include "base/tracked.h"

namespace pemo {

class Label;
class Stage;

/// The development build's line in the lower left corner: frames a second, nodes and textures.
class FrameStatistics {
 public:
  explicit FrameStatistics(Stage& stage) : stage_(stage) {}

  /// Once for each frame that is drawn, with the real seconds since the one before.
  void countFrame(float seconds);

 private:
  Stage& stage_;
  Weak<Label> label_;  ///< Goes with the scene at a reload.
  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace pemo
