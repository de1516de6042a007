#pragma once

#include <optional>
#include <string_view>

#include "engine/node.h"
#include "games/queen/queen_assets.h"
#include "games/queen/queen_state.h"
#include "platform/audio_device.h"
#include "ui/context.h"

namespace pemo::queen {

/// What the pieces of the slot's scene share.
struct SceneRefs {
  Context& context;
  Node& root;  ///< Of the scene's layout.
  QueenState& state;
};

/// One piece of the slot's scene. It lives as long as the scene, and waits only through actions of
/// the scene's nodes, so that nothing of it runs once the scene has been cleared.
class QueenComponent {
 public:
  QueenComponent(const QueenComponent&) = delete;
  QueenComponent& operator=(const QueenComponent&) = delete;

 protected:
  explicit QueenComponent(SceneRefs scene)
      : context_(scene.context), root_(scene.root), state_(scene.state) {}
  ~QueenComponent() = default;

  template <class T = Node>
  T& node(std::string_view name) const {
    return root_.findNode<T>(name);
  }
  void showNumber(std::string_view label, std::int64_t number) const;
  std::optional<EffectId> playEffect(std::string_view name) const;

  Context& context_;
  Node& root_;
  QueenState& state_;
};

}  // namespace pemo::queen
