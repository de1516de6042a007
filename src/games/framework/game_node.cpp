/*
 * Loads a layout under the node and keeps its root weakly.
 */
#include "games/framework/game_node.h"

#include "ui/common_func.h"

namespace pemo {

Node& GameNode::loadRoot(std::string_view path) {
  root_ = addChild(CommonFunc::loadWidgetByName(stage(), path, Adapt::yes));
  return *root_;
}

}  // namespace pemo
