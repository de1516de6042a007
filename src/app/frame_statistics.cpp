/*
 * Counts frames and their seconds and, twice a second at most, writes the averages to a label on
 * the current scene.
 */
#include "app/frame_statistics.h"

#include <limits>

#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"

namespace pemo {
namespace {

constexpr float kPeriod = 0.5f;
constexpr float kFontSize = 18;
constexpr Vec2 kMargin{8, 4};

}  // namespace

void FrameStatistics::countFrame(float seconds) {
  ++frames_;
  if ((seconds_ += seconds) < kPeriod) return;
  // The weak pointer is empty at first and after its scene has gone, and a new label is then made.
  if (!label_) {
    label_ = stage_.scene().add<Label>().setFontSize(kFontSize);
    label_->setAnchor({0, 0}).setPosition(kMargin).setZOrder(std::numeric_limits<int>::max());
  }
  // The rate is an average over the period: 30 frames in 0.5 seconds read 60.0 fps.
  label_->setText(fmt::format("{:.1f} fps  {} nodes  {} textures", frames_ / seconds_,
                              stage_.nodeCount(), stage_.renderer().textureCount()));
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace pemo
