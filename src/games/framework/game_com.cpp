/*
 * Gives components their names, their node tree, clips, coroutines and timers. Most of it hangs
 * from `root_`, which `loadLayout` or `createRoot` has to set first, and `retire` ends it all
 * together.
 */
#include "games/framework/game_com.h"

#include <cstdlib>

#include <cxxabi.h>

#include "base/clock.h"
#include "games/game_mgr.h"
#include "ui/frame_cover.h"

namespace pemo {

std::string className(const std::type_info& type) {
  // The buffer comes from `malloc`, hence `free` as the deleter. If demangling gives null, the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = demangled ? demangled.get() : type.name();
  // `pemo::UIGameTop` becomes `UIGameTop`. Without a colon `rfind` gives `npos`, and adding 1
  // wraps it to 0, which keeps the whole name.
  return std::string(full.substr(full.rfind(':') + 1));
}

void GameCOM::remove() {
  // One that has been replaced must not take its successor with it.
  if (isAlive()) game_.removeCOM(getCOMName());
}

void GameCOM::retire() {
  // Coroutines end first, so none is left to run on nodes that are gone.
  coroutines_.endAll();
  if (root_) root_->removeFromParent();
  expire();
}

const RoomRow& GameCOM::room() const { return games().getRoomXml(); }

std::string_view GameCOM::getGameTag() const { return games().getGameTag(); }

void GameCOM::loadLayout(std::string_view file, Node* parent) {
  loadLayoutByPath(games().getGameResPath(file), parent);
}

void GameCOM::loadLayoutByPath(std::string_view path, Node* parent) {
  const double began = context().clock.elapsed();
  root_ = (parent ? *parent : game_.getRoot()).addChild(ReadUI(context().stage, path));
  // Only a layout placed directly in the game's root is fitted to the screen; one under a parent
  // follows that parent's scale.
  if (!parent) game_.doLayout(*root_);
  veilWholeFrame(*root_);
  BindUIToObject(*root_);
  AutoRegBtnEvent(getCOMName());
  context().log.debug("加载界面耗时:{:.2f}", context().clock.elapsed() - began);
}

void GameCOM::createRoot() { root_ = game_.getRoot().add(); }

Node& GameCOM::getRoot() const {
  require(hasRoot(), "未设置 root");
  return *root_;
}

ClipPlayer& GameCOM::getAni() const {
  Node* timeline = root_ ? root_->childByName(ClipPlayer::kTimelineName) : nullptr;
  require(timeline != nullptr, "未加载动画");
  return timeline->as<ClipPlayer>();
}

void GameCOM::playFrameAni(std::string_view name, Loop loop, std::function<void()> onEnd) const {
  getAni()
      .play(name, loop)
      .on(ClipEvent::Kind::complete,
          [name = std::string(name), onEnd = std::move(onEnd)](const ClipEvent& event) {
            if (onEnd && event.animation == name) onEnd();
          });
}

Coroutine GameCOM::coroutine(Task body) {
  return own(coroutineNode().startCoroutine(std::move(body)));
}

Coroutine GameCOM::coroutine(std::function<Task()> body) {
  return own(coroutineNode().startCoroutine(std::move(body)));
}

Coroutine GameCOM::own(Coroutine started) {
  // Its first steps may have removed this component.
  if (!isAlive()) started.cleanup();
  // Listed twice: the component's list ends it in `retire`, the game's in `clearAllCo`.
  return game_.track(coroutines_.add(std::move(started)));
}

void GameCOM::startTimer(std::string_view tag, float interval, TickHandler tick,
                         std::function<void()> onEnd) {
  timerNode().startTimer(tag, interval, std::move(tick), std::move(onEnd));
}

void GameCOM::onceTimer(std::string_view tag, float delay, std::function<void()> callback) {
  timerNode().onceTimer(tag, delay, std::move(callback));
}

Node& GameCOM::timerNode() {
  // Made on first use as a child of the root, so it goes with the root. A component without a root
  // cannot start a timer, as `getRoot` fails.
  if (!timerNode_) timerNode_ = getRoot().add();
  return *timerNode_;
}

}  // namespace pemo
