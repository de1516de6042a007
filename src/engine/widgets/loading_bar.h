#pragma once

#include <string_view>

#include "engine/widgets/sprite.h"

namespace pemo {

/// Shows a share of its picture over an optional track. A nine-slice is shortened and keeps its
/// ends; any other picture is cut off.
class LoadingBar : public Sprite {
 public:
  /// The edge from which it fills.
  enum class Origin { left, right, bottom };

  LoadingBar(Stage& stage, std::string_view fill, std::string_view track = {});

  float percent() const { return percent_; }
  /// Kept between 0 and 100.
  LoadingBar& setPercent(float percent);
  LoadingBar& setOrigin(Origin origin);

  void draw(Painter& painter) const override;

 protected:
  LoadingBar(const LoadingBar&) = default;
  std::unique_ptr<Node> cloneSelf() const override;

 private:
  Rect filledPart(Size whole) const;

  Picture track_;
  Origin origin_ = Origin::left;
  float percent_ = 0;
};

}  // namespace pemo
