#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/ui_base.h"

namespace pemo {

class UI;

/// Where a screen goes and whether touches get past it.
struct LayerPlacement {
  int bandStart = 0;  ///< 0 for a run layer, which replaces all others.
  bool swallows = false;
  bool forGame = false;  ///< No node name and no opening animation.
};

/// An ordered list of screens under one node: it places them in z bands, animates them and calls
/// their hooks. Each opening comes in two forms:
///
///     ui().pushLayer<LayerBankConfirm>(uiac::ac1, transfer);  // within a feature, by type
///     ui().pushLayer("LayerShop");                            // across features, by name
///
/// The second gives null when no screen is registered under the name.
class LayerMgr {
 public:
  virtual ~LayerMgr() = default;

#define PEMO_OPENER(opener, placement)                                             \
  template <class Screen, class... Args>                                           \
  Screen& opener(uiac animation = uiac::ac1, Args && ... args) {                   \
    auto screen = std::make_unique<Screen>(context_, std::forward<Args>(args)...); \
    return static_cast<Screen&>(open(std::move(screen), placement, animation));    \
  }                                                                                \
  UIBase* opener(std::string_view name, uiac animation = uiac::ac1,                \
                 const std::any& argument = {}) {                                  \
    return open(name, argument, placement, animation);                             \
  }

  PEMO_OPENER(runLayer, kRun)
  PEMO_OPENER(runLayerForGame, kRunForGame)
  PEMO_OPENER(pushUnderTopLayer, kUnderTop)
  PEMO_OPENER(pushTopLayer, kTop)
  PEMO_OPENER(pushTopLayerForGame, kTopForGame)
  PEMO_OPENER(pushOnTopLayer, kOnTop)
  PEMO_OPENER(pushLayer, kOnTop)
  PEMO_OPENER(pushOnTopLayerForGame, kOnTopForGame)
#undef PEMO_OPENER

  /// One link of a chain of pop-ups: pushes a screen on top and calls `next` when the player has
  /// dismissed it, or at once when no screen has that name.
  void popUp(std::string_view name, uiac animation, std::function<void()> next,
             const std::any& argument = {});

  /// Closing what is not open does nothing, and `onClosed` is not called.
  void close(UIBase& layer, uiac animation = uiac::ac2, std::function<void()> onClosed = {});
  /// The newest layer of that layer name.
  void closeLayerByName(std::string_view name, uiac animation = uiac::ac2,
                        std::function<void()> onClosed = {});
  void closeLayerByObj(const UIBase& layer, uiac animation = uiac::ac2);
  void closeLayer(uiac animation = uiac::ac2);
  /// Newest first, without animation.
  void closeAllLayers();

  UIBase* getCurLayer() const;
  UIBase* getLayerByName(std::string_view name) const;
  /// Whether the layer is open here: one that is closing, or was never opened here, is not.
  bool holds(const UIBase& layer) const;
  int getTopLayerZorder() const;
  const UI& registry() const { return registry_; }

 protected:
  LayerMgr(Context& context, const UI& registry, int zStep)
      : context_(context), registry_(registry), zStep_(zStep) {}

  Context& context() const { return context_; }
  /// The node whose children the layers are.
  virtual Node& host() const = 0;
  /// Gives a run layer its place. True if its opening raises the shelter.
  virtual bool placeRunLayer(UIBase&) const { return true; }

 private:
  using Placement = LayerPlacement;

  static constexpr Placement kRun{};
  static constexpr Placement kRunForGame{.forGame = true};
  static constexpr Placement kUnderTop{.bandStart = 50, .swallows = true};
  static constexpr Placement kTop{.bandStart = 150};
  static constexpr Placement kTopForGame{.bandStart = 150, .forGame = true};
  static constexpr Placement kOnTop{.bandStart = 250, .swallows = true};
  static constexpr Placement kOnTopForGame{.bandStart = 250, .forGame = true};

  UIBase* open(std::string_view name, const std::any& argument, Placement placement,
               uiac animation);
  UIBase& open(std::unique_ptr<UIBase> screen, Placement placement, uiac animation);
  int nextZ(int bandStart) const;
  void animate(UIBase& layer, uiac animation, bool sheltered, std::function<void()> then);

  Context& context_;
  const UI& registry_;
  int zStep_;
  std::vector<Weak<UIBase>> layers_;  ///< Oldest first.
};

}  // namespace pemo
