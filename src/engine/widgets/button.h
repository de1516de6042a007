#pragma once

#include <string_view>

#include "engine/widgets/sprite.h"

namespace pemo {

class Label;

/// A touchable picture with a title. Whether it is enabled or touchable decides if it acts; whether
/// it is bright decides only how it looks.
class Button : public Sprite {
 public:
  explicit Button(Stage& stage, std::string_view normal = {}, std::string_view pressed = {},
                  std::string_view disabled = {});

  Button& setPressedPicture(std::string_view path);
  Button& setDisabledPicture(std::string_view path);

  /// The label in its middle, which is made when it is first asked for.
  Label& title();
  Button& setString(std::string_view text);
  std::optional<std::string> shownText() const override;

  bool isBright() const { return bright_; }
  /// A button that is not bright shows its disabled picture, or turns grey if it has none.
  Button& setBright(bool bright);
  /// Sets both `enabled` and `bright`.
  Button& setUsable(bool usable);
  /// Makes it touchable, or untouchable and dim.
  Button& setTouch(bool touchable);

  bool isButton() const override { return true; }
  void draw(Painter& painter) const override;

 protected:
  Button(const Button&) = default;
  std::unique_ptr<Node> cloneSelf() const override;

 private:
  Picture pressedPicture_;
  Picture disabledPicture_;
  bool bright_ = true;
};

}  // namespace pemo
