#include "ui/frame_cover.h"

#include <algorithm>
#include <vector>

#include "engine/stage.h"
#include "engine/widgets/panel.h"

namespace pemo {
namespace {

/// Less than a pixel of the largest frames, so that rounding does not make a veil out of a panel.
constexpr float kSlack = 0.5f;

bool coversDesign(const Node& node) {
  const Size design = node.stage().visibleSize();
  const Rect shown{0, 0, design.width, design.height};
  const Rect box = node.toWorld().bounds(node.localBox());
  return box.x <= shown.x + kSlack && box.y <= shown.y + kSlack &&
         box.right() >= shown.right() - kSlack && box.top() >= shown.top() - kSlack;
}

bool isVeil(const Node& node) {
  if (!node.parent()) return false;
  const auto* panel = dynamic_cast<const Panel*>(&node);
  return (node.name() == "veil" || (panel && panel->isTinted())) && coversDesign(node);
}

}  // namespace

void coverFrame(Node& backdrop) {
  const Rect frame = backdrop.stage().viewport().frameBox();
  const Rect box = backdrop.toWorld().bounds(backdrop.localBox());
  const Vec2 pivot = backdrop.getWorldPos();
  // How far each side must move away from the anchor to reach the frame's edge.
  const auto reach = [](float needed, float has) { return has > 0 ? needed / has : 1.0f; };
  const float grow = std::max({1.0f, reach(pivot.x - frame.x, pivot.x - box.x),
                               reach(frame.right() - pivot.x, box.right() - pivot.x),
                               reach(pivot.y - frame.y, pivot.y - box.y),
                               reach(frame.top() - pivot.y, box.top() - pivot.y)});
  if (grow > 1) backdrop.setScale(backdrop.scale() * grow);
}

void spreadOverFrame(Node& backdrop) {
  const Rect box = backdrop.localBox();
  const Rect frame = backdrop.toWorld().inverse().bounds(backdrop.stage().viewport().frameBox());
  const Rect grown = box.united(frame);
  if (grown.width <= box.width + kSlack && grown.height <= box.height + kSlack) return;

  // The new box keeps the anchor, and its lower left corner lies where the frame's does.
  const Size size{grown.width, grown.height};
  const Vec2 place = backdrop.toParent()(Vec2{grown.x, grown.y} + size.at(backdrop.anchor()));
  const Vec2 shift{box.x - grown.x, box.y - grown.y};
  struct Kept {
    Node* child;
    Vec2 position;
    Size size;
  };
  std::vector<Kept> kept;
  for (Node* child : backdrop.children()) kept.push_back({child, child->position(), child->size()});
  backdrop.setSize(size).setPosition(place);
  // Children that follow the edges would move into the bars with them.
  for (const auto& [child, position, size] : kept) {
    if (child->size() != size) child->setSize(size);
    child->setPosition(position + shift);
  }
}

void veilWholeFrame(Node& root) {
  if (isVeil(root)) spreadOverFrame(root);
  root.visitAll([](Node& node) {
    if (isVeil(node)) spreadOverFrame(node);
    return false;
  });
}

}  // namespace pemo
