#include "games/framework/common_screen.h"

#include "games/game_mgr.h"
#include "ui/animation/ani.h"

namespace pemo {

void CommonScreen::loadOwnOrCommonLayout(std::string_view own, std::string_view common) {
  if (hasLayout(context().stage, games().getGameResPath(own))) return loadLayout(own);
  loadLayoutByPath(fmt::format("res/game/common/{}", common));
}

void CommonScreen::offer(std::string_view name, std::function<void()> handler) const {
  if (optionalNode(name)) onClick(name, std::move(handler));
}

void CommonScreen::playShowAni() {
  if (Node* body = optionalNode("root")) return Ani::playPopInDialog(*body);
  context().log.print("no find root控件");
}

void CommonScreen::popOutAndRemove() {
  if (Node* body = optionalNode("root")) return Ani::playPopOutDialog(*body, [this] { remove(); });
  remove();
}

}  // namespace pemo
