/*
 * Carries the player from the hall into one running game and back. `enterGame` records the choice,
 * waits for a time check if it is an experience room, and leads to `startEnterGame`, which clears
 * the screens and builds the game as a component game or a scene node. Leaving is a request whose
 * reply leads to `closeGame`, where `endGame` takes the game down and `backToHall` shows the hall.
 * The running game is looked up by `room_id_`, apart from the public `roomId`, which holds what
 * was asked for.
 */
#include "games/game_mgr.h"

#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "games/framework/game_base.h"
#include "games/framework/game_node.h"
#include "games/game_list.h"
#include "protocol/records/bag.h"
#include "protocol/records/room.h"
#include "services/audio/audio_mgr.h"
#include "services/config/tables.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/scene_order.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

/// The seconds between two time checks in an experience room.
constexpr float tiyanfangInterval = 180;
/// The check after the entry's own comes this soon.
constexpr float kSecondCheckDelay = 2;

void pushCardTips(UIMgr& ui, const BackpackTipsArgument& leftScore = {}) {
  // One note at a time: the newest replaces an entry note still open, or a leave note asked twice.
  constexpr std::string_view kTips = "layer_backpack_tip";
  if (UIBase* shown = ui.getLayerByName(kTips)) ui.close(*shown, uiac::none);
  UIBase* tips = ui.pushTopLayerForGame("LayerBackpackTips", uiac::ac1, std::any(leftScore));
  // The first layer of a scene goes below its band, which would be behind a component game.
  if (tips) tips->setZOrder(std::max(tips->zOrder(), SceneChildOrder::gameOrder));
}

}  // namespace

GameMgr::GameMgr(Context& context) : context_(context), trialPoll_(context.stage.scheduler()) {
  gameLayer();
  context.messages.regEvent(this, &GameMgr::onRoomReentered);
  context.events.regEvent<event::reconnect_success>(this, &GameMgr::regReconnect);
  addGames(*this);
}

GameMgr::~GameMgr() {
  // The scene holds these nodes and this class only points to them weakly, so they have to be
  // taken off by hand.
  if (sceneGame_) sceneGame_->removeFromParent();
  if (gameLayer_) gameLayer_->removeFromParent();
}

// At most one of the two is set, because `startEnterGame` refuses to build a second game. Null
// means that the player is in no room.
Game* GameMgr::curGame() const {
  if (componentGame_) return componentGame_.get();
  return sceneGame_.get();
}

// Makes the layer anew if the scene that held the last one has dropped it.
Node& GameMgr::gameLayer() {
  if (!gameLayer_) {
    Node& scene = context_.stage.scene();
    gameLayer_ = scene.addChild(scene.make(), SceneChildOrder::gameOrder).setName("gameLayer");
  }
  return *gameLayer_;
}

// Entering.

void GameMgr::enterGame(int roomType, InnerGameType family, std::optional<int> subType, int game) {
  if (refusesSecondGame()) return;
  roomId = roomType;
  gameType = family;
  subGameType = subType;
  gameId = game;
  inLottery_ = false;

  const RoomRow* room = context_.tables.getRoomById(roomType);
  entryAwaitsTimeCheck_ = room && room->isExperienceRoom();
  if (!entryAwaitsTimeCheck_) return startEnterGame(roomType);

  reqGetroomtime();
  // The count starts at 178 and runs only while a game is up, so the second check goes out about 2
  // seconds into the game and later ones 180 seconds apart.
  tiyanfangTime_ = tiyanfangInterval - kSecondCheckDelay;
  trialPoll_.start(Timer::kDefaultTag, 1, [this](float elapsed) { countTrialTime(elapsed); });
}

bool GameMgr::refusesSecondGame() const {
  if (isInRoom()) context_.log.print("ERROR游戏已存在,重复创建");
  return isInRoom();
}

void GameMgr::startEnterGame(int roomType) {
  // Checked again because the reply to a time check can come long after `enterGame` made its own
  // check, and because other code may call this directly.
  if (refusesSecondGame()) return;
  context_.audio.pauseBgMsc();
  context_.ui.closeAllScenes();
  setDesignResolutionSize(true);
  // A failure while building, such as a tag without code, ends here and leads back to the hall.
  // The idle events below are registered only for a game that stands.
  if (!context_.log.guard("startGame", [&] { startGame(roomType); })) return giveUpRoom();

  context_.events.regEvent<event::long_time_none_handle>(this, &GameMgr::long_time_none_handle);
  context_.events.regEvent<event::long_time_none_handle_call>(this, &GameMgr::closeGame);
  if (context_.user.getUserData().isFromGifCardEnterGame) showGifCardTips();
}

// Entering keeps the hall's design and sets one with the visible width and the hall's height.
// Leaving puts the kept design back and empties the record, so a second call, or one without a
// game, changes nothing.
void GameMgr::setDesignResolutionSize(bool entering) {
  Stage& stage = context_.stage;
  if (entering) {
    hallDesign_ = stage.viewport().design();
    stage.setDesignResolution(
        {{stage.visibleSize().width, hallDesign_->size.height}, ResolutionPolicy::showAll});
  } else if (hallDesign_) {
    stage.setDesignResolution(*std::exchange(hallDesign_, std::nullopt));
  }
}

void GameMgr::startGame(int roomType) {
  // Has to come first, since `getGameTag` finds the room's row through `room_id_`.
  room_id_ = roomType;
  const auto maker = makers_.find(getGameTag());
  require(maker != makers_.end(), "the game {} has no code", getGameTag());
  // Done before the build, as it would otherwise also release the textures that the new game
  // loads.
  context_.stage.renderer().releaseAllTextures();
  std::visit([this](const auto& make) { build(make); }, maker->second);
}

void GameMgr::build(const Maker<GameNode>& make) {
  sceneGame_ = context_.stage.scene().addChild(make(context_));
}

void GameMgr::build(const Maker<GameBase>& make) {
  // Stored before the set-up calls, so code that they run already finds a current game. The reset
  // event goes out last, when both create steps have had the chance to register handlers.
  componentGame_ = make(context_);
  GameBase& game = *componentGame_;
  game.init(gameLayer());
  game.onCreateBase();
  game.onCreate();
  game.post(game_event::onGameReset{});
}

void GameMgr::giveUpRoom() {
  context_.user.getUserData().isFromGifCardEnterGame = false;
  // Sent without a reply handler, because the game is closed right here and not when the server
  // answers.
  context_.net.sendSyn(req_leave_room{});
  closeGame();
  context_.boxes.fly.show("游戏加载失败，请稍后重试");
}

// Experience rooms.

void GameMgr::reqGetroomtime() {
  context_.net.sendSyn(req_get_exp_room_time{}, this, &GameMgr::notifyGetroomtime, Busy::yes);
}

void GameMgr::countTrialTime(float elapsed) {
  if (!isInRoom() || !getRoomXml().isExperienceRoom()) return;
  tiyanfangTime_ += elapsed;
  if (tiyanfangTime_ < tiyanfangInterval) return;
  tiyanfangTime_ = 0;
  reqGetroomtime();
}

void GameMgr::notifyGetroomtime(const notify_get_exp_room_time& reply) {
  // Tells the entry's own check from the later ones. Taking the flag lets just one reply start the
  // game, and as `endGame` clears it too, a reply after that starts nothing.
  const bool entering = std::exchange(entryAwaitsTimeCheck_, false);
  if (reply.is_end != 1) {
    if (entering) startEnterGame(roomId);
    return;
  }
  trialPoll_.stopAll();
  context_.boxes.gameTips.close();
  forgetRecordedGame();
  context_.boxes.fly.show("体验房的试玩超出时限！");
  // Time can be up before the game was ever built. Then there is nothing to leave and the toast is
  // all that happens.
  if (isInRoom()) reqLeaveRoom();
}

// Leaving.

void GameMgr::reqLeaveRoom() {
  // A game entered from a card first fetches its left score and shows it as a note, a session that
  // wants an alert asks the player, and otherwise the leave request goes out at once. The running
  // game gets the event in all three cases, before it is settled whether the player goes.
  const SessionRecord& session = context_.user.getUserData();
  if (session.isFromGifCardEnterGame) {
    const req_game_card_leftscore request{.game_type = static_cast<game_type>(gameId.value_or(0))};
    context_.net.sendSyn(request, this, &GameMgr::onCardLeftScore);
  } else if (session.isNeedAlert) {
    context_.boxes.box.showDefaultUI("游戏中，是否退出游戏？", [this](bool sure) {
      if (sure) sendLeaveRoom();
    });
  } else {
    sendLeaveRoom();
  }
  if (Game* game = curGame()) game->post(game_event::unRegisterSchedulerJP{});
}

void GameMgr::sendLeaveRoom() {
  context_.net.sendSyn(req_leave_room{}, this, &GameMgr::onLeaveRoomResult, Busy::yes);
}

void GameMgr::onLeaveRoomResult(const notify_leave_room_result&) {
  if (!inLottery_) closeGame();
}

void GameMgr::showGifCardTips() { pushCardTips(context_.ui); }

void GameMgr::onCardLeftScore(const notify_game_card_leftscore& reply) {
  // A reply that comes after the card game has ended has nobody left to ask.
  if (!isInRoom() || !context_.user.getUserData().isFromGifCardEnterGame) return;
  pushCardTips(context_.ui, BackpackTipsArgument(reply));
}

void GameMgr::closeGame() {
  endGame();
  backToHall();
}

void GameMgr::dropGame() {
  endGame();
  forgetRecordedGame();
}

void GameMgr::endGame() {
  if (Game* game = curGame()) {
    // The handlers go first, so no message reaches a game that is being cleared. The guard lets
    // the rest of the clean-up run even if `clear` fails.
    context_.messages.unRegEventByTarget(&game->handlerOwner());
    context_.log.guard("closeGame", [game] { game->clear(); });
  }
  if (sceneGame_) sceneGame_->removeFromParent();
  // One of the game's own handlers may have led here.
  if (componentGame_) context_.stage.bury(std::move(componentGame_));

  context_.events.unRegEvent<event::long_time_none_handle>(this, &GameMgr::long_time_none_handle);
  context_.events.unRegEvent<event::long_time_none_handle_call>(this, &GameMgr::closeGame);
  // Reset only after `clear`, which may still ask for the room or its resource paths; from here on
  // `getRoomType` fails.
  room_id_.reset();
  serverRoomID_.reset();
  entryAwaitsTimeCheck_ = false;
  // Whatever ended the game, the card's coins are no longer the player's to show.
  context_.user.getUserData().isFromGifCardEnterGame = false;
  trialPoll_.stopAll();
  context_.audio.stopAllEffects();
  setDesignResolutionSize(false);
}

void GameMgr::backToHall() {
  context_.stage.renderer().releaseAllTextures();
  context_.ui.runScene(SceneHall);
  // Reads `jumpPercent` to put the game list back where it stood, so the record may be forgotten
  // only afterwards.
  context_.ui.pushUnderTopLayer("LayerHallMain", uiac::ac1, jumpPercent.value_or(0));
  context_.audio.playMusic("res/sound/bg_hall");
  forgetRecordedGame();
}

void GameMgr::forgetRecordedGame() {
  gameType.reset();
  subGameType.reset();
  gameId.reset();
  jumpPercent.reset();
}

// Staying.

void GameMgr::reqChangeRoom() { context_.net.sendSyn(req_change_room{}); }

void GameMgr::regReconnect() {
  // Without a recorded server room nothing is sent.
  if (serverRoomID_) context_.net.sendSyn(req_enter_room_with_room_id{.room_id = *serverRoomID_});
}

void GameMgr::onRoomReentered(const notify_room_with_room_id_result& reply) {
  Game* game = curGame();
  if (!game) return;
  if (reply.result != common_result::common_success) return closeGame();
  // Old coroutines end before the event is posted, so those that its handlers start are kept.
  if (isClearCoroutine()) game->clearAllCo();
  serverRoomID_ = reply.room_id;
  game->post(game_event::onReconnectSuccess{});
}

// Cuts the game off from its messages but leaves it on show; `long_time_none_handle_call` is what
// closes it. The handler takes itself off, so it runs once for each game started.
void GameMgr::long_time_none_handle() {
  context_.messages.unRegEventByTarget(&getCurGame().handlerOwner());
  context_.events.unRegEvent<event::long_time_none_handle>(this, &GameMgr::long_time_none_handle);
}

}  // namespace pemo
