#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"

namespace pemo {

/// Runs one motion at a time on a node, for moves that decide what follows only when they end.
/// A motion played from the `then` of the one before gets the rest of that frame's time, so a chain
/// of short moves neither stutters nor falls behind.
class MotionTrack {
 public:
  explicit MotionTrack(Node& node);
  MotionTrack(const MotionTrack&) = delete;
  MotionTrack& operator=(const MotionTrack&) = delete;
  ~MotionTrack() { stop(); }

  /// Replaces the running motion, whose `then` never comes.
  void play(Action motion, std::function<void()> then = {});
  void stop();

 private:
  struct Chain;

  Node& node_;
  std::shared_ptr<Chain> chain_;
};

}  // namespace pemo
