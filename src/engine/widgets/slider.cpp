#include "engine/widgets/slider.h"

#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {

Slider::Slider(Stage& stage, std::string_view track, std::string_view fill, std::string_view thumb)
    : LoadingBar(stage, fill, track), thumb_(stage.pictures().get(thumb)) {
  setTouchable(true);
}

std::unique_ptr<Node> Slider::cloneSelf() const { return std::unique_ptr<Node>(new Slider(*this)); }

Slider& Slider::onChanged(std::function<void(float)> handler) {
  changeHandler_ = std::move(handler);
  return *this;
}

Rect Slider::thumbBox() const {
  const Vec2 corner = size().at({percent() / 100, 0.5f}) - thumb_.size().centre();
  return {corner.x, corner.y, thumb_.size().width, thumb_.size().height};
}

TouchClaim Slider::claimTouch(Vec2 world) {
  // The thumb stands out from the box, and counts as part of it.
  return Widget::claimTouch(thumbBox().contains(toLocal(world)) ? toWorld(getMidPos()) : world);
}

bool Slider::interceptTouch(const Touch& touch) {
  return touch.phase == TouchPhase::began && claimTouch(touch.position) != TouchClaim::ignore;
}

void Slider::touched(const Touch& touch) {
  Touch event = touch;
  if (touch.phase != TouchPhase::cancelled && isEnabled()) {
    const float before = percent();
    setPercent(toLocal(touch.position).x / size().width * 100);
    if (const auto handler = changeHandler_; handler && percent() != before) handler(percent());
    // Wherever the finger lets go, the value stands.
    if (touch.phase == TouchPhase::ended) event.position = toWorld(getMidPos());
  }
  if (isAlive()) Widget::touched(event);
}

void Slider::draw(Painter& painter) const {
  LoadingBar::draw(painter);
  if (thumb_) painter.picture(thumb_, thumbBox());
}

}  // namespace pemo
