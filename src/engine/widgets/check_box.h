#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/sprite.h"

namespace pemo {

/// Shows one of two whole pictures, and changes between them when it is tapped.
class CheckBox : public Sprite {
 public:
  CheckBox(Stage& stage, std::string_view off, std::string_view on);

  bool isSelected() const { return selected_; }
  CheckBox& setSelected(bool selected);
  /// Reports the player's changes, not those of `setSelected`.
  CheckBox& onChanged(std::function<void(bool selected)> handler);

  void draw(Painter& painter) const override;

 protected:
  CheckBox(const CheckBox& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onReleased() override;

 private:
  Picture selectedPicture_;
  std::function<void(bool)> changeHandler_;
  bool selected_ = false;
};

}  // namespace pemo
