#pragma once

#include <vector>

#include "engine/node.h"

namespace pemo {

/// Carries the one touch to the nodes that claim it, in reverse drawing order. A handler may remove
/// any node, and one that throws is logged and keeps no other from its turn.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Stage& stage) : stage_(stage) {}

  void dispatch(TouchPhase phase, Vec2 world);
  void cancel() { dispatch(TouchPhase::cancelled, touch_.position); }
  /// The nodes that would follow a touch that began here, topmost first.
  std::vector<Node*> claimantsAt(Vec2 world) const;

 private:
  using Nodes = std::vector<Weak<Node>>;

  Node* interceptor(const Touch& touch) const;
  void handOver(Node& taker, const Touch& touch);
  void deliver(Nodes nodes, Touch touch) const;

  Stage& stage_;
  Touch touch_;
  Nodes followers_;
  bool intercepted_ = false;
};

}  // namespace pemo
