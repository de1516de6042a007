#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/tracked.h"
#include "engine/action.h"
#include "engine/coroutine.h"
#include "engine/timer.h"
#include "engine/touch.h"

namespace pemo {

class Log;
class Painter;
class Stage;

/// A handle to a running action. Dropping it leaves the action running.
class ActionHandle {
 public:
  ActionHandle() = default;
  explicit ActionHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  void stop() const;
  bool isRunning() const;

 private:
  std::weak_ptr<Job> job_;
};

/// How a node keeps up when its parent is resized: the shares of the parent's growth by which it
/// moves and grows. `{.position = {1, 0}}` sticks to the right edge.
struct Follow {
  Vec2 position;
  Vec2 size;
};

/// What an animation lays over a node's own place and opacity. Those stay as they were set, so code
/// may move, scale or fade a node while it is animated.
struct Pose {
  enum class Layer { clip, idle };

  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  float fade = 1;
};

/// An element of the scene graph. A parent owns its children. A removed node is cleaned up at once
/// (its actions, timers, coroutines, subscriptions and weak handles end) and freed at the end of
/// the frame, so a handler may remove its own node.
class Node : public Tracked {
 public:
  static constexpr int kNoTag = -1;
  static constexpr int kOpaque = 255;

  explicit Node(Stage& stage);
  ~Node() override;

  Stage& stage() const { return stage_; }
  Log& log() const;

  // Tree.

  /// Builds a node without a parent. The stage is passed first if `T` wants it.
  template <std::derived_from<Node> T = Node, class... Args>
  std::unique_ptr<T> make(Args&&... args) const {
    if constexpr (std::constructible_from<T, Stage&, Args...>) {
      return std::make_unique<T>(stage_, std::forward<Args>(args)...);
    } else {
      return std::make_unique<T>(std::forward<Args>(args)...);
    }
  }
  /// Builds a child: `add<Sprite>("res/common/coin.png").setPosition({40, 40})`.
  template <std::derived_from<Node> T = Node, class... Args>
  T& add(Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...));
  }
  template <std::derived_from<Node> T>
  T& addChild(std::unique_ptr<T> child) {
    return static_cast<T&>(adopt(std::move(child)));
  }
  template <std::derived_from<Node> T>
  T& addChild(std::unique_ptr<T> child, int z, int tag = kNoTag) {
    child->setZOrder(z);
    if (tag != kNoTag) child->setTag(tag);
    return addChild(std::move(child));
  }

  void removeFromParent();
  void removeAllChildren();
  /// Takes the node out of its parent without cleaning it up.
  [[nodiscard]] std::unique_ptr<Node> detach();
  void changeParentNode(Node& parent) { parent.adopt(detach()); }
  /// A copy of the node and its descendants: looks only, no handlers, actions or timers.
  std::unique_ptr<Node> clone() const;
  template <std::derived_from<Node> T>
  std::unique_ptr<T> cloneAs() const {
    auto copy = clone();
    copy->as<T>();
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
  }

  Node* parent() const { return parent_; }
  /// The children in drawing order, as a copy that stays valid while they come and go.
  std::vector<Node*> children() const;
  /// The same without the copy, for walks that change nothing.
  std::span<const std::unique_ptr<Node>> childList() const { return children_; }
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  /// The first descendant, depth first, for which `matches` holds.
  Node* visitAll(const std::function<bool(Node&)>& matches) const;
  /// The first descendant of that name, or null.
  Node* getNode(std::string_view name) const;
  /// The first descendant of that name, which must exist and be a `T`.
  template <std::derived_from<Node> T = Node>
  T& findNode(std::string_view name) const {
    return requireNode(name).as<T>();
  }
  template <std::derived_from<Node> T>
  T& as() {
    T* typed = dynamic_cast<T*>(this);
    if (!typed) failKind();
    return *typed;
  }
  /// True while the node hangs in the stage's scene.
  bool isRunning() const { return running_; }

  const std::string& name() const { return name_; }
  Node& setName(std::string_view name);
  int tag() const { return tag_; }
  Node& setTag(int tag);
  int zOrder() const { return z_; }
  /// Equal z draws in the order added; negative z draws behind the parent.
  Node& setZOrder(int z);

  // Placing. `position` is where the anchor stands in the parent; a node's own space has its
  // origin at its lower left corner.

  Vec2 position() const { return position_; }
  Node& setPosition(Vec2 position);
  Node& setX(float x) { return setPosition({x, position_.y}); }
  Node& setY(float y) { return setPosition({position_.x, y}); }
  Vec2 anchor() const { return anchor_; }
  Node& setAnchor(Vec2 anchor);
  Size size() const { return size_; }
  /// Also fixes the size of a node that would take it from its picture or text.
  Node& setSize(Size size);
  bool hasFixedSize() const { return sizeFixed_; }
  /// Lets the next picture or text decide the size again.
  void freeSize() { sizeFixed_ = false; }
  Vec2 scale() const { return scale_; }
  Node& setScale(Vec2 scale);
  Node& setScale(float scale) { return setScale(Vec2{scale, scale}); }
  float rotation() const { return rotation_; }
  /// Degrees, clockwise.
  Node& setRotation(float degrees);
  Follow follow() const { return follow_; }
  Node& setFollow(Follow follow);
  /// Gives the node the size of the visible area, now and whenever that changes.
  Node& fillScreen();
  bool fillsScreen() const { return fillsScreen_; }

  /// The layers add up. A clone takes over neither.
  Node& setPose(Pose::Layer layer, const Pose& pose);
  Pose pose() const;

  const Affine& toParent() const;
  Affine toWorld() const;
  Vec2 toWorld(Vec2 local) const { return toWorld()(local); }
  Vec2 toLocal(Vec2 world) const { return toWorld().inverse()(world); }
  Rect localBox() const { return {0, 0, size_.width, size_.height}; }
  /// The box that the node covers in its parent, whatever its pose.
  Rect boundingBox() const;
  /// The box that the descendants cover in the node's own space.
  Rect getBox() const;
  bool contains(Vec2 world) const { return localBox().contains(toLocal(world)); }
  Vec2 getWorldPos() const { return toWorld(size_.at(anchor_)); }
  Vec2 getMidPos() const { return size_.centre(); }
  Node& moveMidPos() { return setPosition(getMidPos()); }
  /// The position that brings the anchor to a point of the world.
  Vec2 toPosByWorld(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }

  // Looks. Opacity, tint and grey apply to the descendants too.

  bool isVisible() const { return visible_; }
  /// Visible, and so are all its ancestors.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  Node& setVisible(bool visible);
  Node& show() { return setVisible(true); }
  Node& hide() { return setVisible(false); }
  int opacity() const { return opacity_; }
  Node& setOpacity(int opacity);
  /// From 0 to 1: the opacity, faded by the pose.
  float alpha() const { return static_cast<float>(opacity_) / kOpaque * pose().fade; }
  bool cascadesOpacity() const { return cascadesOpacity_; }
  Node& setCascadeOpacity(bool cascades);
  Color tint() const { return tint_; }
  Node& setTint(Color tint);
  bool isGray() const { return gray_; }
  Node& setGray(bool gray);
  /// Descendants are drawn, and can be touched, only inside the node's box.
  Node& setClipping(bool clips);
  bool isClipping() const { return clips_; }

  // Time. All of it goes on while the node is hidden and ends at its clean-up.

  /// Starts with the next step, or once the node is in the scene; never ends inside this call.
  ActionHandle runAction(const Action& action, int tag = kNoTag);
  /// Runs an action as a wait: `co_await card.perform(act::moveTo(0.2f, seat))`. The wait also
  /// ends when the action is stopped.
  Wait perform(const Action& action);
  /// Calls back after `seconds`, as an action of this node.
  ActionHandle after(float seconds, std::function<void()> callback);
  void stopActionsByTag(int tag);
  void stopAllActions();
  bool hasActions() const;
  /// An action that is part of the node's look: clones run it too, and `stopAllActions` spares it.
  void setIdleAction(std::optional<Action> action);

  void startTimer(std::string_view tag, float interval, TickHandler tick,
                  std::function<void()> onEnd = {});
  void onceTimer(std::string_view tag, float delay, std::function<void()> callback);
  void stopTimer(std::string_view tag);
  bool hasTimer(std::string_view tag) const { return timer_ && timer_->isRunning(tag); }
  void clearTimer() { timer_.reset(); }
  /// Calls `update` once a frame, in place of the one set before; null stops it.
  void onUpdate(std::function<void(float dt)> update);

  /// Runs `body` up to its first wait, and on from there frame by frame.
  Coroutine startCoroutine(Task body);
  /// The same for a lambda, whose captures are kept as long as it runs.
  Coroutine startCoroutine(std::function<Task()> body);

  /// Runs last at the node's clean-up.
  void setCleanupCallback(std::function<void()> callback) {
    cleanupCallback_ = std::move(callback);
  }

  // What the stage asks of a node.

  /// Takes every touch that gets this far down, wherever it lies.
  Node& setSwallowsAllTouches(bool swallows);
  virtual TouchClaim claimTouch(Vec2 world);
  /// Each event of a touch that the node has claimed.
  virtual void touched(const Touch&) {}
  /// Previews each event of a touch that it or a descendant has claimed. True takes it for itself.
  virtual bool interceptTouch(const Touch&) { return false; }
  /// Draws the node itself, in its own space.
  virtual void draw(Painter&) const {}

 protected:
  /// For `cloneSelf`: copies the node's own properties.
  Node(const Node& other);
  virtual std::unique_ptr<Node> cloneSelf() const;
  /// Runs on a fresh copy once it has its children.
  virtual void onCloned() {}

  /// Takes the size of the content, unless one was fixed.
  void setNaturalSize(Size size);

  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void onCleanup() {}
  virtual void onResized() {}

 private:
  friend class Stage;

  struct OwnedJob {
    std::weak_ptr<Job> job;
    bool isAction = false;
    int tag = kNoTag;
  };

  Node& adopt(std::unique_ptr<Node> child);
  void resize(Size size);
  void insertByZ(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(Node& child);
  Node& requireNode(std::string_view name) const;
  [[noreturn]] void failKind() const;
  void own(OwnedJob job);
  void stopJobs(const std::function<bool(const OwnedJob&)>& matches);
  void setRunning(bool running);
  void cleanUp();

  Stage& stage_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  int tag_ = kNoTag;
  int z_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Follow follow_;
  std::array<Pose, 2> poses_;
  mutable Affine toParent_;
  mutable bool moved_ = true;
  bool fillsScreen_ = false;
  bool sizeFixed_ = false;

  Color tint_;
  int opacity_ = kOpaque;
  bool visible_ = true;
  bool cascadesOpacity_ = true;
  bool gray_ = false;
  bool clips_ = false;
  bool swallowsAll_ = false;
  bool running_ = false;
  bool removed_ = false;

  std::vector<OwnedJob> jobs_;
  std::optional<Action> idleAction_;
  ActionHandle idleRun_;
  std::unique_ptr<Timer> timer_;
  std::function<void()> cleanupCallback_;
};

}  // namespace pemo
