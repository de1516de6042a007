#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "games/framework/bound_layout.h"
#include "games/framework/game_base.h"
#include "games/framework/money_text.h"

namespace pemo {

struct RoomRow;

/// The name of a class without its namespaces.
std::string className(const std::type_info& type);

/// Base of a component game's parts: its views, data, audio and logic. A component's timers,
/// coroutines and handlers on the two buses end when it is removed.
class GameCOM : public Tracked, public GameEventHandlers, public BoundLayout {
 public:
  explicit GameCOM(GameBase& game) : game_(game) {}

  /// For the framework's own bases. Games use `onCreate`, which runs next.
  virtual void onCreateBase() {}
  virtual void onCreate() {}
  /// Runs when the component is removed or replaced, and when the game is cleared.
  virtual void onClear() {}
  /// Dialogs pop in here when the top menu opens them.
  virtual void playShowAni() {}

  std::string getCOMName() const { return className(typeid(*this)); }
  /// False keeps game events away.
  bool isReceGameEvent = true;

  // The game.

  template <class Main = GameBase>
  Main& getScene() const {
    return dynamic_cast<Main&>(game_);
  }
  template <class Component>
  Component& COM() const {
    return game_.COM<Component>();
  }
  template <class Component, class... Args>
  Component& createCOM(Args&&... args) const {
    return game_.createCOM<Component>(std::forward<Args>(args)...);
  }
  GameCOM& addCOM(std::unique_ptr<GameCOM> component) const {
    return game_.addCOM(std::move(component));
  }
  void post(GameEvent event) const { game_.post(event); }
  void remove();

  Context& context() const { return game_.context(); }
  GameMgr& games() const { return context().games; }
  const RoomRow& room() const;
  std::string_view getGameTag() const;

  // The component's layer.

  /// Loads a layout of the game's folder and binds its nodes. Without a parent it goes under the
  /// game's root and is fitted to the screen.
  void loadLayout(std::string_view file, Node* parent = nullptr);
  void loadLayoutByPath(std::string_view path, Node* parent = nullptr);
  /// An empty layer, in place of a layout.
  void createRoot();
  bool hasRoot() const { return static_cast<bool>(root_); }
  Node& getRoot() const;
  void show() const { getRoot().show(); }
  void hide() const { getRoot().hide(); }
  template <class T>
  T& addChild(std::unique_ptr<T> child) const {
    return getRoot().addChild(std::move(child));
  }
  /// Searches the layer as it is now, unlike `node`.
  template <class T = Node>
  T& findNode(std::string_view name) const {
    return getRoot().findNode<T>(name);
  }

  // Time.

  /// The layout's timeline. `co_await getAni().playThrough(name)` waits for one of its clips.
  ClipPlayer& getAni() const;
  /// `onEnd` runs at the end of each pass.
  void playFrameAni(std::string_view name, Loop loop = Loop::no,
                    std::function<void()> onEnd = {}) const;
  std::unique_ptr<ClipPlayer> playJsonAni(std::string_view file, std::string_view name, Loop loop,
                                          const ClipPlayer::Handler& onMovement = {}) const {
    return game_.playJsonAni(file, name, loop, onMovement);
  }

  /// A game coroutine that also ends with this component.
  Coroutine coroutine(Task body);
  Coroutine coroutine(std::function<Task()> body);

  /// The timers need a layer.
  void startTimer(std::string_view tag, float interval, TickHandler tick,
                  std::function<void()> onEnd = {});
  void onceTimer(std::string_view tag, float delay, std::function<void()> callback);
  void stopTimer(std::string_view tag) { timerNode().stopTimer(tag); }
  void stopAllTimer() { timerNode().clearTimer(); }

 private:
  friend GameBase;

  Node& timerNode();
  Coroutine own(Coroutine started);
  Node& coroutineNode() const { return root_ ? *root_ : game_.getRoot(); }
  /// Ends everything that could still call the component.
  void retire();

  GameBase& game_;
  Weak<Node> root_;
  Weak<Node> timerNode_;
  CoroutineList coroutines_;
};

}  // namespace pemo
