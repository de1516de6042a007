#pragma once

#include <string_view>

#include "engine/node.h"
#include "games/framework/money_text.h"
#include "games/game.h"
#include "ui/context.h"

namespace pemo {

/// Base of a standalone-scene game's main node, whose constructor builds the game, and of its
/// dialogs.
class GameNode : public Node, public Game {
 public:
  explicit GameNode(Context& context) : Node(context.stage), context_(context) {}

  void post(GameEvent) override {}
  void clearAllCo() override {}
  /// Handlers on the two buses, actions, timers and coroutines all end with the node.
  void clear() override { removeFromParent(); }
  const Tracked& handlerOwner() const final { return *this; }

  Context& context() const { return context_; }
  /// The layout's root; null before `loadRoot`.
  Node* getRoot() const { return root_.get(); }
  template <class T = Node>
  T& node(std::string_view name) const {
    return findNode<T>(name);
  }

 protected:
  /// Adds a layout, at the size of the screen. `path` is without ".layout".
  Node& loadRoot(std::string_view path);

 private:
  Context& context_;
  Weak<Node> root_;
};

}  // namespace pemo
