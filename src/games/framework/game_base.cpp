/*
 * Runs a component game from its root node to its teardown. `init` makes the root and the z
 * orders, which `onCreateBase` and later `addCOM` calls rely on as they build components. `post`
 * carries events to the main object and the components, and `clear` takes everything down again.
 */
#include "games/framework/game_base.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/clips/clip_library.h"
#include "engine/layout/layout_loader.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "games/framework/audio_base.h"
#include "games/framework/da_game_base.h"
#include "games/framework/ui_debug_base.h"
#include "games/framework/ui_game_top.h"
#include "games/framework/ui_game_wait.h"
#include "games/game_mgr.h"
#include "services/audio/audio_mgr.h"
#include "services/config/settings.h"

namespace pemo {
namespace {

// Listed components count up from here, so three names get 101, 102 and 103, beneath the furniture
// and the debug view.
constexpr int kFirstListedZ = 101;
constexpr int kFurnitureZ = 10000;
constexpr int kDebugZ = 10010;

}  // namespace

GameBase::GameBase(Context& context) : context_(context) {}

GameBase::~GameBase() {
  // The game holds its root only weakly, so the layer would keep the node if it were not removed
  // here.
  if (root_) root_->removeFromParent();
}

void GameBase::init(Node& gameLayer) {
  root_ = gameLayer.add<Widget>().setTouchable(true).setAnchor({0, 0}).fillScreen();

  const double began = context_.clock.elapsed();
  for (const std::string& sheet : preloadPlist()) addSpriteFrames(sheet);
  const AudioFiles audio = preloadAudio();
  for (const std::string& music : audio.m) context_.audio.device().preloadMusic(music);
  for (const std::string& effect : audio.s) context_.audio.device().preloadEffect(effect);
  context_.log.debug("preloading took {:.2f} s", context_.clock.elapsed() - began);

  for (int z = kFirstListedZ; const std::string& name : initZOrder()) zOrderMap_[name] = z++;
  // Set after the game's own list, so these values win over a place the game has given the same
  // names.
  for (const char* name :
       {"UIGameSetting", "UISetting", "UIGameTop", "UITop", "UIGameRule", "UIRule", "UIGameWait"}) {
    zOrderMap_[name] = kFurnitureZ;
  }
  for (const char* name : {"UIDebugBase", "UIDebug"}) zOrderMap_[name] = kDebugZ;
}

void GameBase::onCreateBase() {
  const GamePackage own = package();
  // The data component comes first, so the others can look it up while they are being created.
  addCOM((own.DAGame ? own.DAGame : component<DAGameBase>)(*this));
  addCOM((own.Audio ? own.Audio : component<AudioBase>)(*this));
  if (context_.settings.flags.GAME_DEBUG)
    addCOM((own.UIDebug ? own.UIDebug : component<UIDebugBase>)(*this));
  if (own.Config) addCOM(own.Config(*this));
  regBaseNetEvents();
}

void GameBase::doLayout(Node& node) {
  // A node without a width would divide by zero below. A width of 1000 on a visible 1500 gives a
  // scale of 1.5 across, and the vertical scale stays.
  if (node.size().width <= 0) return;
  node.setScale({context_.stage.visibleSize().width / node.size().width, node.scale().y});
}

void GameBase::clear() {
  // A game that failed while it was being built may not bear its own farewell.
  context_.log.guard("onClear", [this] {
    // `post` fails without a data component, which a half-built game may lack.
    if (hasCOM<DAGameBase>()) post(game_event::onClear{});
  });
  clearAllCo();
  clearJsonAniCache();
  // Components end their coroutines and drop their nodes while the game's root still stands. The
  // sheets go only after the root has been removed.
  for (const auto& component : comMap_) component->retire();
  if (root_) root_->removeFromParent();
  for (const std::string& sheet : plistMap_) context_.stage.pictures().removeSheet(sheet);
  expire();
}

void GameBase::post(GameEvent event) {
  GameCOM* data = &COM<DAGameBase>();
  deliver(event);
  // Taken after the main object has handled the event, so components it has just added are told
  // too. Those added by a component further on are not.
  std::vector<GameCOM*> receivers = getAllCOM();
  // Brings the data component to the front: [A, data, B] becomes [data, A, B]. A replaced one sits
  // at the end of the list, as `addCOM` appends.
  std::iter_swap(receivers.begin(), std::ranges::find(receivers, data));
  for (GameCOM* receiver : receivers) {
    // A component removed by an earlier receiver is still in this copy. Its memory lasts until the
    // end of the frame, so it can be asked and passed over.
    if (!receiver->isAlive() || !receiver->isReceGameEvent) continue;
    receiver->deliver(event);
    if (event.as<game_event::onClear>()) receiver->onClear();
  }
}

Node& GameBase::getRoot() const {
  require(static_cast<bool>(root_), "the game has no root");
  return *root_;
}

void GameBase::addSpriteFrames(const std::string& file) {
  context_.stage.pictures().addSheet(file);
  // Repeats are recorded too, so `clear` calls `removeSheet` as often as `addSheet` was called.
  plistMap_.push_back(file);
}

GameCOM& GameBase::addCOM(std::unique_ptr<GameCOM> component) {
  const std::string name = component->getCOMName();
  removeCOM(name);
  // Listed before its creation steps, so it can be found while they run. The reference is to the
  // component, not its slot, and stays good when those steps add others.
  GameCOM& added = *comMap_.emplace_back(std::move(component));
  added.onCreateBase();
  added.onCreate();
  // The root usually appears only in `onCreate`, so the z order has to wait until then.
  if (const auto z = getZOrder(name); z && added.hasRoot()) added.getRoot().setZOrder(*z);
  return added;
}

void GameBase::removeCOM(std::string_view name) {
  const auto found = std::ranges::find(comMap_, name, &GameCOM::getCOMName);
  if (found == comMap_.end()) return;
  GameCOM& leaving = **found;
  // Ownership passes on here, which keeps `leaving` valid. The emptied slot must be erased before
  // anything searches the list again, and an `onClear` that removes its own component then finds
  // nothing. `retire` waits, so `onClear` still has its nodes.
  context_.stage.bury(std::move(*found));
  comMap_.erase(found);
  context_.log.guard(name, [&leaving] { leaving.onClear(); });
  leaving.retire();
}

std::vector<GameCOM*> GameBase::getAllCOM() const {
  std::vector<GameCOM*> all;
  for (const auto& component : comMap_) all.push_back(component.get());
  return all;
}

std::optional<int> GameBase::getZOrder(std::string_view name) const {
  const auto found = zOrderMap_.find(name);
  return found == zOrderMap_.end() ? std::nullopt : std::optional(found->second);
}

void GameBase::failMissing(const std::type_info& type) {
  fail("no find game COM: {}", className(type));
}

void GameBase::loadGameTop() {
  const ComponentMaker own = package().UITop;
  addCOM((own ? own : component<UIGameTop>)(*this));
}

void GameBase::loadGameWait(std::optional<float> seconds) { createCOM<UIGameWait>().run(seconds); }

void GameBase::removeGameWait() { removeCOM("UIGameWait"); }

std::unique_ptr<ClipPlayer> GameBase::playJsonAni(std::string_view file, std::string_view name,
                                                  Loop loop,
                                                  const ClipPlayer::Handler& onMovement) {
  const std::string path = context_.games.getGamePicPath(file) + ".json";
  // Each path is noted once, for `clearJsonAniCache` to forget.
  if (std::ranges::count(jsonAniList_, path) == 0) jsonAniList_.push_back(path);
  auto player = std::make_unique<ClipPlayer>(context_.stage, path);
  if (onMovement) {
    using enum ClipEvent::Kind;
    // Bound before `play`, so that the start is heard as well.
    for (const auto kind : {start, complete, end}) player->on(kind, onMovement);
  }
  player->play(name, loop);
  return player;
}

void GameBase::clearJsonAniCache() {
  for (const std::string& path : std::exchange(jsonAniList_, {}))
    context_.stage.clips().forget(path);
}

void GameBase::debugAllReloadCOM() {
  context_.stage.layouts().clear();
  context_.stage.clips().clear();
}

}  // namespace pemo
