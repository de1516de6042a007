/*
 * Applies the layout keys that all nodes share and lines up the children of rows and columns.
 * `applyCommonKeys` sets size, anchor and position from the parent's size, then looks and, for
 * widgets, touch. A missing key mostly keeps the node's present value. `arrangeChildren` must run
 * once the children exist with their sizes, since it measures their bounding boxes and then moves
 * them.
 */
#include "engine/layout/common_keys.h"

#include <algorithm>
#include <optional>

#include "engine/layout/values.h"
#include "engine/widgets/widget.h"

namespace pemo::layout {
namespace {

/// A length that is given by a key of its own, or else as one half of a pair.
std::optional<Length> lengthOf(Properties& keys, std::string_view key, std::string_view pairKey,
                               std::size_t half) {
  const Json* pair = keys.find(pairKey);
  // The single key wins over its half of the pair. A pair that is not an array gives its one value
  // to both halves.
  if (const Json* single = keys.find(key)) return toLength(*single);
  if (!pair) return std::nullopt;
  return toLength(pair->isArray() ? pair->at(half) : *pair);
}

void place(Node& node, Properties& keys) {
  constexpr Length kWhole{.share = 1};
  const Size parent = keys.parentSize();
  // A size that is not given is the present one as a fixed length, without a share of the parent.
  Length width = lengthOf(keys, "width", "size", 0).value_or(Length{0, node.size().width});
  Length height = lengthOf(keys, "height", "size", 1).value_or(Length{0, node.size().height});
  if (keys.get("fill", false)) width = height = kWhole;
  // A size that is not given stays free to follow the picture or the text.
  const Size size{width.of(parent.width), height.of(parent.height)};
  if (size != node.size() || keys.find("size")) node.setSize(size);

  // Set before the position, whose default is the anchor's share of the parent: with an anchor x
  // of 1 in a parent 200 wide, x becomes 200.
  if (const Json* anchor = keys.find("anchor")) node.setAnchor(toAnchor(*anchor));
  const Length x = lengthOf(keys, "x", "at", 0).value_or(Length{.share = node.anchor().x});
  const Length y = lengthOf(keys, "y", "at", 1).value_or(Length{.share = node.anchor().y});
  node.setPosition({x.of(parent.width), y.of(parent.height)});
  node.setFollow({.position = {x.share, y.share}, .size = {width.share, height.share}});
}

void applyLooks(Node& node, Properties& keys) {
  if (const Json* scale = keys.find("scale")) node.setScale(toVec2(*scale));
  if (const Json* tint = keys.find("tint")) node.setTint(toColor(*tint));
  node.setRotation(keys.get("rotation", node.rotation()))
      .setOpacity(keys.get("opacity", node.opacity()))
      .setCascadeOpacity(keys.get("cascadeOpacity", node.cascadesOpacity()))
      .setVisible(keys.get("visible", node.isVisible()))
      .setGray(keys.get("gray", node.isGray()))
      .setClipping(keys.get("clip", node.isClipping()));
}

void applyTouch(Widget& widget, Properties& keys) {
  widget.setTouchable(keys.get("touch", widget.isTouchable()));
  // These three are set only if written, whereas `touch` is written back with its present value.
  if (const Json* enabled = keys.find("enabled")) widget.setEnabled(enabled->asBool());
  if (const Json* swallows = keys.find("swallow")) widget.setSwallowsTouches(swallows->asBool());
  if (const Json* zoom = keys.find("zoom")) widget.setPressZoom(zoom->asFloat());
}

}  // namespace

void applyCommonKeys(Node& node, Properties& keys) {
  node.setName(keys.get("name", node.name()))
      .setTag(keys.get("tag", node.tag()))
      .setZOrder(keys.get("z", node.zOrder()))
      .setSwallowsAllTouches(keys.get("modal", false));
  place(node, keys);
  applyLooks(node, keys);
  if (auto* widget = dynamic_cast<Widget*>(&node)) applyTouch(*widget, keys);
}

void arrangeChildren(Node& node, Properties& keys) {
  const Json* row = keys.find("row");
  // The value of the key is the gap; "row" wins if both are given.
  const Json* written = row ? row : keys.find("column");
  if (!written) return;
  const float gap = written->asFloat();
  const Json* gravityKey = keys.find("gravity");
  const Vec2 gravity = gravityKey ? toAnchor(*gravityKey) : kCentre;

  // Starts one gap short, since n children have n - 1 gaps between them: widths 30 and 50 with gap
  // 10 give -10 + 40 + 60 = 90.
  float length = -gap;
  float thickness = 0;
  for (const auto& child : node.childList()) {
    const Rect box = child->boundingBox();
    length += (row ? box.width : box.height) + gap;
    thickness = std::max(thickness, row ? box.height : box.width);
  }
  const Size line = row ? Size{length, thickness} : Size{thickness, length};
  // A side without a size of its own takes that of the line.
  const Size room{node.size().width > 0 ? node.size().width : line.width,
                  node.size().height > 0 ? node.size().height : line.height};
  node.setSize(room);

  // A line of 90 centred in a room of 200 starts at 100 - 45 = 55.
  const Vec2 corner = room.at(gravity) - line.at(gravity);
  // A row advances from the left edge; a column starts at its upper end and goes down, as y grows
  // upwards.
  float next = row ? corner.x : corner.y + length;
  for (const auto& child : node.childList()) {
    const Rect box = child->boundingBox();
    const Vec2 aligned = room.at(gravity) - box.size().at(gravity);
    const Vec2 target = row ? Vec2{next, aligned.y} : Vec2{aligned.x, next - box.height};
    // Moves the child by the distance between its box and the target, so its anchor need not be at
    // the corner of the box.
    child->setPosition(child->position() + target - Vec2{box.x, box.y});
    child->setFollow({.position = gravity, .size = {}});
    next += row ? box.width + gap : -box.height - gap;
  }
}

}  // namespace pemo::layout
