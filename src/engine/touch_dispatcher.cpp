/*
 * Decides which nodes follow a touch and passes its events to them. When a touch begins, the tree
 * is searched front to back for claimants, up to the first that swallows it. On each event, until
 * one succeeds, the followers and their ancestors may take the touch over, which leaves the taker
 * as sole follower. Followers are held weakly, since a handler may free nodes.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>

#include "base/log.h"
#include "engine/stage.h"

namespace pemo {
namespace {

/// True once a node has swallowed the touch.
bool collectClaimants(Node& node, Vec2 world, std::vector<Node*>& claimants) {
  if (!node.isVisible()) return false;
  // A clipping node hides its children outside its box, so a touch there skips them, but the node
  // itself is still asked.
  const bool reachesChildren = !node.isClipping() || node.contains(world);
  const auto children = node.childList().first(reachesChildren ? node.childList().size() : 0);
  auto child = children.rbegin();
  // Children with a `zOrder` of 0 or more are asked before the node, the last first; negative ones
  // come after it.
  for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
    if (collectClaimants(**child, world, claimants)) return true;
  }
  const TouchClaim claim = node.claimTouch(world);
  if (claim != TouchClaim::ignore) claimants.push_back(&node);
  if (claim == TouchClaim::swallow) return true;
  for (; child != children.rend(); ++child) {
    if (collectClaimants(**child, world, claimants)) return true;
  }
  return false;
}

}  // namespace

std::vector<Node*> TouchDispatcher::claimantsAt(Vec2 world) const {
  std::vector<Node*> claimants;
  collectClaimants(stage_.scene(), world, claimants);
  return claimants;
}

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 world) {
  if (phase == TouchPhase::began) {
    cancel();
    const auto claimants = claimantsAt(world);
    followers_.assign(claimants.begin(), claimants.end());
    intercepted_ = false;
    // Makes `previous` equal to the position in the first event, so that a touch begins without a
    // jump.
    touch_.start = touch_.position = world;
  }
  const Touch touch = touch_ = {phase, world, touch_.position, touch_.start};
  if (Node* taker = intercepted_ ? nullptr : interceptor(touch)) handOver(*taker, touch);
  const bool isLast = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
  // The last event empties the list before any handler runs. `deliver` works on its own copy, so
  // handlers may change the followers.
  deliver(isLast ? std::exchange(followers_, {}) : followers_, touch);
}

Node* TouchDispatcher::interceptor(const Touch& touch) const {
  Nodes watchers;
  for (const Weak<Node>& follower : followers_) {
    for (Node* node = follower.get(); node; node = node->parent()) {
      // Followers often share ancestors, and each node is to be asked once per event.
      if (std::ranges::count(watchers, node, &Weak<Node>::get) == 0) watchers.emplace_back(node);
    }
  }
  for (const Weak<Node>& watcher : watchers) {
    bool takes = false;
    // Checked again here because an earlier watcher's handler may have freed this one.
    if (watcher) stage_.log().guard("touch", [&] { takes = watcher->interceptTouch(touch); });
    if (takes) return watcher.get();
  }
  return nullptr;
}

void TouchDispatcher::handOver(Node& taker, const Touch& touch) {
  intercepted_ = true;
  Nodes losers = std::exchange(followers_, {Weak<Node>(taker)});
  // No follower has been told of the touch yet, so there is nothing to cancel.
  if (touch.phase == TouchPhase::began) return;
  // A taker that already followed the touch goes on with it and must not see it cancelled.
  std::erase_if(losers, [&](const Weak<Node>& node) { return node.get() == &taker; });
  deliver(std::move(losers), {TouchPhase::cancelled, touch.position, touch.previous, touch.start});
}

void TouchDispatcher::deliver(Nodes nodes, Touch touch) const {
  for (const Weak<Node>& node : nodes) {
    if (node) stage_.log().guard("touch", [&] { node->touched(touch); });
  }
}

}  // namespace pemo
