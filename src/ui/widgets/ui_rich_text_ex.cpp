/*
 * Builds a rich text from pieces and keeps its pictures and nodes in line with the words. Each
 * piece is one run of the base class and takes the next tag; a picture or node also becomes a
 * child, with a blank run of its size to hold its place. After a layout, onLaidOut moves those
 * children onto their blanks.
 */
#include "ui/widgets/ui_rich_text_ex.h"

#include <algorithm>

#include "base/error.h"
#include "engine/widgets/sprite.h"

namespace pemo {

UIRichTextEx::UIRichTextEx(Stage& stage, float width, std::optional<float> height, float fontSize)
    : RichText(stage, {.size = fontSize}), init_fontSize_(fontSize) {
  setSize({width, height.value_or(fontSize)});
}

std::unique_ptr<Node> UIRichTextEx::cloneSelf() const {
  return std::unique_ptr<Node>(new UIRichTextEx(*this));
}

UIRichTextEx::Element UIRichTextEx::addText(const Text& tb) {
  Color color = tb.color;
  // Clamped before the narrowing, or an opacity of 256 would wrap to 0.
  color.a = static_cast<std::uint8_t>(std::clamp(tb.opacity, 0, kOpaque));
  RichText::addText(
      tb.text,
      TextStyle{.size = tb.fontSize.value_or(init_fontSize_), .color = color, .face = tb.font});
  return {.tag = ++index_};
}

UIRichTextEx::Element UIRichTextEx::addImg(const Img& tb) {
  require(!tb.path.empty(), "a rich text's picture needs a path");
  return addNode({make<Sprite>(tb.path), tb.color, tb.opacity});
}

UIRichTextEx::Element UIRichTextEx::addNode(Custom tb) {
  require(tb.node != nullptr, "a rich text's element needs a node");
  Node& node = addChild(std::move(tb.node));
  node.setTag(++index_).setTint(tb.color).setOpacity(tb.opacity);
  embedded_.push_back(index_);
  addSpace(node.boundingBox().size());
  return {index_, &node};
}

void UIRichTextEx::addByTable(std::vector<Description> tb) {
  for (Description& entry : tb) {
    if (const auto* text = std::get_if<Text>(&entry)) addText(*text);
    if (const auto* img = std::get_if<Img>(&entry)) addImg(*img);
    if (auto* custom = std::get_if<Custom>(&entry)) addNode(std::move(*custom));
  }
}

void UIRichTextEx::onLaidOut() {
  for (const int tag : embedded_) {
    Node* node = childByTag(tag);
    if (!node) continue;
    const Rect box = node->boundingBox();
    // Runs count from 0 and tags from 1, so tag 3 belongs to run 2. The child's left edge goes to
    // the run's start, its vertical centre to the run's y.
    node->setPosition(node->position() + runStart(tag - 1) - Vec2{box.x, box.centre().y});
  }
}

}  // namespace pemo
