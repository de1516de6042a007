/*
 * Encodes a text into modules once, when it is set, and on each draw fits them centred into a
 * white box.
 */
#include "engine/widgets/qr_code.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace pemo {
namespace {

constexpr int kMarginModules = 2;

}  // namespace

QrCode::QrCode(Stage& stage, std::string_view text, float side) : Widget(stage) {
  setText(text).setAnchor(kCentre).setSize({side, side});
}

std::unique_ptr<Node> QrCode::cloneSelf() const { return std::unique_ptr<Node>(new QrCode(*this)); }

QrCode& QrCode::setText(std::string_view text) {
  modules_ = encodeQr(text);
  text_ = text;
  return *this;
}

void QrCode::draw(Painter& painter) const {
  painter.fill(localBox(), kWhite);
  if (modules_.dark.empty()) return;
  // The shorter side decides, which keeps the code square. With 21 modules in a box of 200, each
  // is 200 / 25 = 8 wide, so the code takes 168 and 16 remain on either side.
  const float side = std::min(size().width, size().height) * static_cast<float>(modules_.side) /
                     static_cast<float>(modules_.side + 2 * kMarginModules);
  const Vec2 corner = getMidPos() - Size{side, side}.centre();
  painter.bitmap(modules_.dark, modules_.side, {corner.x, corner.y, side, side}, kBlack);
}

}  // namespace pemo
