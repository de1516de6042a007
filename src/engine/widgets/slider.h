#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/loading_bar.h"

namespace pemo {

/// A bar that the player sets from left to right by its thumb. `onTouch` tells when they let go.
class Slider : public LoadingBar {
 public:
  Slider(Stage& stage, std::string_view track, std::string_view fill, std::string_view thumb);

  /// Reports the player's changes, not those of `setPercent`.
  Slider& onChanged(std::function<void(float percent)> handler);

  TouchClaim claimTouch(Vec2 world) override;
  /// Keeps its touch from any scroll view around it.
  bool interceptTouch(const Touch& touch) override;
  void touched(const Touch& touch) override;
  void draw(Painter& painter) const override;

 protected:
  Slider(const Slider& other) : LoadingBar(other), thumb_(other.thumb_) {}
  std::unique_ptr<Node> cloneSelf() const override;

 private:
  Rect thumbBox() const;

  Picture thumb_;
  std::function<void(float)> changeHandler_;
};

}  // namespace pemo
