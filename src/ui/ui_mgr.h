#pragma once

#include "ui/layer_mgr.h"

namespace pemo {

/// The names of the two scenes. A scene is a plain node that holds the layers.
inline constexpr std::string_view SceneLogin = "SceneLogin";
inline constexpr std::string_view SceneHall = "SceneHall";

/// The layers of the current scene. While there is none, as during a game, layers hang directly in
/// the stage's scene.
class UIMgr final : public LayerMgr {
 public:
  UIMgr(Context& context, const UI& registry) : LayerMgr(context, registry, /*zStep=*/5) {}

  /// Closes everything, without animation, and shows an empty scene.
  Node& runScene(std::string_view name);
  void closeAllScenes();
  Node& getCurScene() const { return host(); }

 private:
  Node& host() const override;

  Weak<Node> scene_;
};

/// Layers that stay through scene changes and games, for the activities' pop-ups.
class UIGlobalMgr final : public LayerMgr {
 public:
  UIGlobalMgr(Context& context, const UI& registry) : LayerMgr(context, registry, /*zStep=*/12) {}

  /// Closes the global layers and adds an empty scene node, which no later call removes.
  Node& runScene(std::string_view name);
  void closeAllScenes() { closeAllLayers(); }

 private:
  Node& host() const override;
  bool placeRunLayer(UIBase& layer) const override;
};

}  // namespace pemo
