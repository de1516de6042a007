/*
 * Draws one of up to three pictures, chosen anew at each draw from the bright flag and the press
 * state. The setters only record state, and `setBright` also keeps the grey effect in step with
 * whether a disabled picture exists. The title is a child label.
 */
#include "engine/widgets/button.h"

#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"

namespace pemo {
namespace {

constexpr std::string_view kTitleName = "Button.title";
constexpr float kPressZoom = -0.05f;
constexpr int kDimOpacity = 127;
constexpr Color kDimTint{204, 204, 204};

}  // namespace

Button::Button(Stage& stage, std::string_view normal, std::string_view pressed,
               std::string_view disabled)
    : Sprite(stage, normal),
      pressedPicture_(stage.pictures().get(pressed)),
      disabledPicture_(stage.pictures().get(disabled)) {
  setTouchable(true).setPressZoom(kPressZoom);
}

std::unique_ptr<Node> Button::cloneSelf() const { return std::unique_ptr<Node>(new Button(*this)); }

Button& Button::setPressedPicture(std::string_view path) {
  pressedPicture_ = stage().pictures().get(path);
  return *this;
}

// Ends in `setBright` because the grey effect depends on whether there is a disabled picture.
Button& Button::setDisabledPicture(std::string_view path) {
  disabledPicture_ = stage().pictures().get(path);
  return setBright(bright_);
}

// Looked up by name instead of through a stored pointer, so a copied button holds no pointer to
// the original's label.
Label& Button::title() {
  if (Node* existing = childByName(kTitleName)) return existing->as<Label>();
  Label& label = add<Label>().setAlignment(HAlign::centre);
  label.setName(kTitleName).setPosition(getMidPos()).setFollow({.position = kCentre});
  return label;
}

Button& Button::setString(std::string_view text) {
  title().setText(text);
  return *this;
}

std::optional<std::string> Button::shownText() const {
  Node* label = childByName(kTitleName);
  return label ? label->as<Label>().shownText() : std::nullopt;
}

Button& Button::setBright(bool bright) {
  bright_ = bright;
  setGray(!bright && !disabledPicture_);
  return *this;
}

Button& Button::setUsable(bool usable) {
  setEnabled(usable);
  return setBright(usable);
}

// Overwrites any opacity and tint set before, in both directions. `bright_` stays as it was.
Button& Button::setTouch(bool touchable) {
  setTouchable(touchable)
      .setOpacity(touchable ? kOpaque : kDimOpacity)
      .setTint(touchable ? kWhite : kDimTint);
  return *this;
}

// The disabled picture wins over the pressed one; without a pressed picture the normal one stays
// during a press.
void Button::draw(Painter& painter) const {
  if (!bright_ && disabledPicture_) return drawPicture(painter, disabledPicture_);
  drawPicture(painter, isPressed() && pressedPicture_ ? pressedPicture_ : picture());
}

}  // namespace pemo
