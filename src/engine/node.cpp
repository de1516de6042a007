/*
 * Keeps a tree in which each parent owns its children, sorted by z, and each child points back to
 * its parent. Nodes join through `adopt`, which passes on the running state, and leave through
 * `removeFromParent`, which cleans them up for good, or `detach`, which does not. Setters that
 * affect placement only mark `moved_`; `toParent` rebuilds the cached matrix at the next read, and
 * `toWorld` multiplies these up the chain. Hooks may change the tree in mid-walk, so `setRunning`
 * and `cleanUp` go over a snapshot and check each child's parent again.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "base/error.h"
#include "base/log.h"
#include "engine/stage.h"

namespace pemo {
namespace {

Affine placement(const Node& node, const Pose& pose) {
  const float radians = (node.rotation() + pose.rotation) * std::numbers::pi_v<float> / 180;
  const float cos = radians == 0 ? 1 : std::cos(radians);
  const float sin = radians == 0 ? 0 : std::sin(radians);
  const Vec2 scale{node.scale().x * pose.scale.x, node.scale().y * pose.scale.y};
  Affine placed{cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y};
  // Puts the anchor point, already scaled and turned, on the position. A 100 by 50 node with a
  // centred anchor, scale 2 and position (200, 100) gets its origin at (100, 50). This must
  // precede setting `tx` and `ty`.
  const Vec2 origin = node.position() + pose.offset - placed(node.size().at(node.anchor()));
  placed.tx = origin.x;
  placed.ty = origin.y;
  return placed;
}

}  // namespace

Node::Node(Stage& stage) : stage_(stage) { ++stage_.nodeCount_; }

// Copies the look and the layout only. Parent, children, running state, poses and the clean-up
// callback are left out, so the copy starts unattached; `clone` adds the children.
Node::Node(const Node& other)
    : Tracked(),
      stage_(other.stage_),
      name_(other.name_),
      tag_(other.tag_),
      z_(other.z_),
      position_(other.position_),
      anchor_(other.anchor_),
      size_(other.size_),
      scale_(other.scale_),
      rotation_(other.rotation_),
      follow_(other.follow_),
      fillsScreen_(other.fillsScreen_),
      sizeFixed_(other.sizeFixed_),
      tint_(other.tint_),
      opacity_(other.opacity_),
      visible_(other.visible_),
      cascadesOpacity_(other.cascadesOpacity_),
      gray_(other.gray_),
      clips_(other.clips_),
      swallowsAll_(other.swallowsAll_) {
  ++stage_.nodeCount_;
}

Node::~Node() {
  expire();
  stopJobs([](const OwnedJob&) { return true; });
  --stage_.nodeCount_;
}

Log& Node::log() const { return stage_.log(); }

Node& Node::adopt(std::unique_ptr<Node> child) {
  require(child != nullptr, "node is nil");
  Node& added = *child;
  insertByZ(std::move(child));
  // The screen size is applied afresh on joining, as it may have changed since the flag was set.
  if (added.fillsScreen_) added.fillScreen();
  // A node added to a parent that is no longer alive is cleaned up at once instead of being
  // started.
  if (!isAlive()) {
    added.cleanUp();
  } else if (running_) {
    added.setRunning(true);
  }
  return added;
}

void Node::insertByZ(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // The upper bound places a node after siblings of equal z, so these keep the order in which they
  // were added.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

// `child` must be one of `children_`, since the search result is used unchecked.
std::unique_ptr<Node> Node::extract(Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  auto owned = std::move(*place);
  children_.erase(place);
  child.parent_ = nullptr;
  return owned;
}

void Node::removeFromParent() {
  if (!parent_ || removed_) return;
  setRunning(false);
  cleanUp();
  // `onExit` or a clean-up hook may already have taken the node out, hence the second look at
  // `parent_`. Ownership then passes to the stage.
  if (parent_) stage_.bury(parent_->extract(*this));
}

void Node::removeAllChildren() {
  for (Node* child : children()) child->removeFromParent();
}

std::unique_ptr<Node> Node::detach() {
  setRunning(false);
  // Checked after the exit hooks, because they can remove the node from its parent.
  require(parent_ != nullptr, "node {} has no parent to leave", name_);
  return parent_->extract(*this);
}

// A node exits before its children but enters after them, so in `onEnter` the children are already
// running.
void Node::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  if (!running) log().guard("node exit", [this] { onExit(); });
  for (Node* child : children()) {
    if (child->parent_ == this) child->setRunning(running_);
  }
  // Skipped when a child's hook has stopped this node in the meantime.
  if (running && running_) log().guard("node enter", [this] { onEnter(); });
}

void Node::cleanUp() {
  // Set before any hook runs, so a nested call returns here and the clean-up happens once.
  if (std::exchange(removed_, true)) return;
  log().guard("node clean-up", [this] { onCleanup(); });
  expire();
  clearTimer();
  stopJobs([](const OwnedJob&) { return true; });
  // The callback is taken out of the member before it is called.
  if (cleanupCallback_) log().guard("node clean-up", std::exchange(cleanupCallback_, nullptr));
  for (Node* child : children()) {
    if (child->parent_ == this) child->cleanUp();
  }
}

std::unique_ptr<Node> Node::cloneSelf() const { return std::unique_ptr<Node>(new Node(*this)); }

std::unique_ptr<Node> Node::clone() const {
  auto copy = cloneSelf();
  // Uses `insertByZ` rather than `adopt`, so nothing is resized or started.
  for (const auto& child : children_) copy->insertByZ(child->clone());
  copy->setIdleAction(idleAction_);
  copy->onCloned();
  return copy;
}

// A snapshot of plain pointers, so callers can add or remove children while they loop over it.
std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

Node* Node::childByTag(int tag) const {
  const auto child = std::ranges::find(children_, tag, &Node::tag_);
  return child == children_.end() ? nullptr : child->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto child = std::ranges::find(children_, name, &Node::name_);
  return child == children_.end() ? nullptr : child->get();
}

// Depth first, each child before its own descendants, and stops at the first match. The node
// itself is not tested.
Node* Node::visitAll(const std::function<bool(Node&)>& matches) const {
  // By index, because `matches` may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node& child = *children_[i];
    if (matches(child)) return &child;
    if (Node* found = child.visitAll(matches)) return found;
  }
  return nullptr;
}

Node* Node::getNode(std::string_view name) const {
  return visitAll([name](const Node& node) { return node.name_ == name; });
}

Node& Node::requireNode(std::string_view name) const {
  Node* node = getNode(name);
  require(node != nullptr, "no fine node:{}", name);
  return *node;
}

void Node::failKind() const { fail("node {} is of another kind", name_); }

Node& Node::setName(std::string_view name) {
  name_ = name;
  return *this;
}

Node& Node::setTag(int tag) {
  tag_ = tag;
  return *this;
}

Node& Node::setZOrder(int z) {
  if (std::exchange(z_, z) == z) return *this;
  // Taken out and put back to keep `children_` sorted, without stopping the node. It lands after
  // siblings that have the same new z.
  if (Node* parent = parent_) parent->insertByZ(parent->extract(*this));
  return *this;
}

Node& Node::setPosition(Vec2 position) {
  position_ = position;
  moved_ = true;
  return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  moved_ = true;
  return *this;
}

Node& Node::setSize(Size size) {
  // From now on `setNaturalSize` has no effect on this node.
  sizeFixed_ = true;
  resize(size);
  return *this;
}

void Node::setNaturalSize(Size size) {
  if (!sizeFixed_) resize(size);
}

void Node::resize(Size size) {
  if (size == size_) return;
  const Size growth{size.width - size_.width, size.height - size_.height};
  size_ = size;
  moved_ = true;
  for (const auto& child : children_) {
    // Children take a share of the growth: if the width goes from 100 to 160, a position share of
    // 0.5 moves a child by 30 and a size share of 1 widens it by 60.
    const Vec2 stretch = growth.at(child->follow_.size);
    child->setPosition(child->position_ + growth.at(child->follow_.position));
    // Leaves early because `setSize` would fix the child's size even when nothing changes.
    if (stretch == Vec2{}) continue;
    child->setSize({child->size_.width + stretch.x, child->size_.height + stretch.y});
  }
  onResized();
}

Node& Node::setScale(Vec2 scale) {
  scale_ = scale;
  moved_ = true;
  return *this;
}

Node& Node::setRotation(float degrees) {
  rotation_ = degrees;
  moved_ = true;
  return *this;
}

Node& Node::setFollow(Follow follow) {
  follow_ = follow;
  return *this;
}

Node& Node::fillScreen() {
  fillsScreen_ = true;
  return setSize(stage_.visibleSize());
}

Node& Node::setPose(Pose::Layer layer, const Pose& pose) {
  poses_[static_cast<std::size_t>(layer)] = pose;
  moved_ = true;
  return *this;
}

Pose Node::pose() const {
  // Offsets and rotations of the two layers add up, while scales and fades multiply. The binding
  // needs `poses_` to have exactly two elements, in this order.
  const auto& [clip, idle] = poses_;
  return {clip.offset + idle.offset,
          {clip.scale.x * idle.scale.x, clip.scale.y * idle.scale.y},
          clip.rotation + idle.rotation,
          clip.fade * idle.fade};
}

const Affine& Node::toParent() const {
  if (std::exchange(moved_, false)) toParent_ = placement(*this, pose());
  return toParent_;
}

// Uses an empty pose, so animation does not affect this box.
Rect Node::boundingBox() const { return placement(*this, {}).bounds(localBox()); }

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

// The union of the descendants' boxes in this node's own space. Its own box is not included,
// hidden nodes are, and without descendants the result is an empty `Rect`.
Rect Node::getBox() const {
  const Affine fromWorld = toWorld().inverse();
  std::optional<Rect> box;
  visitAll([&](const Node& node) {
    const Rect own = (fromWorld * node.toWorld()).bounds(node.localBox());
    box = box ? box->united(own) : own;
    // False keeps the walk going through the whole subtree.
    return false;
  });
  return box.value_or(Rect{});
}

Node& Node::setVisible(bool visible) {
  visible_ = visible;
  return *this;
}

Node& Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, kOpaque);
  return *this;
}

Node& Node::setCascadeOpacity(bool cascades) {
  cascadesOpacity_ = cascades;
  return *this;
}

Node& Node::setTint(Color tint) {
  tint_ = tint;
  return *this;
}

Node& Node::setGray(bool gray) {
  gray_ = gray;
  return *this;
}

Node& Node::setClipping(bool clips) {
  clips_ = clips;
  return *this;
}

Node& Node::setSwallowsAllTouches(bool swallows) {
  swallowsAll_ = swallows;
  return *this;
}

// The default ignores where the touch is; only the flag counts.
TouchClaim Node::claimTouch(Vec2) {
  return swallowsAll_ ? TouchClaim::swallow : TouchClaim::ignore;
}

}  // namespace pemo
