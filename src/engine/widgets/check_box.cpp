/*
 * Flips a flag on release, reports the new state and draws one of two pictures by it.
 */
#include "engine/widgets/check_box.h"

#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {

CheckBox::CheckBox(Stage& stage, std::string_view off, std::string_view on)
    : Sprite(stage, off), selectedPicture_(stage.pictures().get(on)) {
  setTouchable(true);
}

// Leaves out `changeHandler_`, so a clone keeps the picture and the state but reports to nobody
// until it gets a handler of its own.
CheckBox::CheckBox(const CheckBox& other)
    : Sprite(other), selectedPicture_(other.selectedPicture_), selected_(other.selected_) {}

std::unique_ptr<Node> CheckBox::cloneSelf() const {
  return std::unique_ptr<Node>(new CheckBox(*this));
}

CheckBox& CheckBox::setSelected(bool selected) {
  selected_ = selected;
  return *this;
}

CheckBox& CheckBox::onChanged(std::function<void(bool)> handler) {
  changeHandler_ = std::move(handler);
  return *this;
}

void CheckBox::onReleased() {
  selected_ = !selected_;
  // Calls a copy, so that the handler may replace itself through `onChanged` while it runs.
  if (const auto handler = changeHandler_) handler(selected_);
}

void CheckBox::draw(Painter& painter) const {
  drawPicture(painter, selected_ ? selectedPicture_ : picture());
}

}  // namespace pemo
