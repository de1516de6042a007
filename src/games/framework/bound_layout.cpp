#include "games/framework/bound_layout.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/stage.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/label.h"
#include "platform/files.h"
#include "ui/common_func.h"

namespace pemo {
namespace {

std::string layoutFile(std::string_view path) { return std::string(path) + ".layout"; }

}  // namespace

bool hasLayout(const Stage& stage, std::string_view path) {
  return stage.files().exists(layoutFile(path));
}

std::unique_ptr<Node> ReadUI(Stage& stage, std::string_view path) {
  require(hasLayout(stage, path), "no find path: {}", layoutFile(path));
  stage.log().debug("{}", layoutFile(path));
  return CommonFunc::loadWidgetByName(stage, path);
}

void BoundLayout::BindUIToObject(Node& root) {
  root.visitAll([this](Node& node) {
    if (node.name().empty()) return false;
    nodes_[node.name()] = node;
    if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->isButton()) {
      widget->closeClickEffect();
    }
    return false;
  });
}

void BoundLayout::AutoRegBtnEvent(std::string_view owner) const {
  for (const auto& [name, node] : nodes_) {
    auto* widget = dynamic_cast<Widget*>(node.get());
    if (!widget || !(widget->isButton() || dynamic_cast<CheckBox*>(widget))) continue;
    widget->onClick([widget, owner = std::string(owner)] {
      widget->log().debug("no function {} click_{}", owner, widget->name());
    });
  }
}

Widget& BoundLayout::onClick(std::string_view name, std::function<void()> handler) const {
  return node<Widget>(name).onClick(std::move(handler));
}

void BoundLayout::setText(std::string_view name, std::string_view text) const {
  node<Label>(name).setText(text);
}

Node* BoundLayout::lookUp(std::string_view name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second.get();
}

Node& BoundLayout::requireNode(std::string_view name) const {
  Node* found = lookUp(name);
  require(found != nullptr, "no find node:{}", name);
  return *found;
}

}  // namespace pemo
