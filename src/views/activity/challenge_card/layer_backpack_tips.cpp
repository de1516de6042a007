#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "protocol/records/room.h"
#include "services/config/settings.h"
#include "services/config/tables.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "services/update/hot_update_manager.h"
#include "ui/busy_overlay.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/challenge_card/card_entry.h"
#include "views/activity/challenge_card/screens.h"

namespace pemo {
namespace {

constexpr int kUsed = 1;
constexpr float kPortraitTurn = -90;
constexpr float kTurnPhoneSeconds = 1.8f;
constexpr std::string_view kTurnPhoneWait = "mjhl";
/// The one game that is entered only after the player has had time to turn the phone.
constexpr int kPortraitGame = ArcGameType::mjhl;

/// The challenge card's tips. In the hall it asks whether to use a card and takes the player into
/// its game; over the card's game it tells the target on entry, and what is missing on leaving.
class LayerBackpackTips final : public UIBase {
 public:
  LayerBackpackTips(Context& context, BackpackTipsArgument leftScore)
      : UIBase(context), leftScore_(leftScore) {}
  LayerBackpackTips(Context& context, const bag_item& card) : UIBase(context), card_(card) {}
  WidgetName getWidgetName() const override { return {"layer_backpack_tip"}; }

  void updateUI() override {
    if (!session().isFromGifCardEnterGame) return showConfirm();
    centreMessage();
    if (context().games.isPortraitGame()) node("root_ani").setRotation(kPortraitTurn);
    if (leftScore_) return showLeave(leftScore_->leftscore);
    showButtons(/*single=*/true);
    setText("Text_1",
            fmt::format("您正在进行挑战卡挑战环节，您需要累计赢取{}金币，这些金币将属于您！",
                        session().gifCardAmount * kTargetTimes));
    regEvent("Button_1", [this] { close(); });
  }

 private:
  static constexpr std::int64_t kTargetTimes = 3;

  /// What the confirm mode waits for before the player may press again.
  enum class Awaiting { nothing, use, bag, turn, room };

  SessionRecord& session() const { return user().getUserData(); }

  /// Without the game's picture the message takes the middle.
  void centreMessage() {
    node("game_icon").hide();
    node<Label>("Text_1").setAlignment(HAlign::centre, VAlign::centre);
    node("Text_1").setX(node("Image_bg").size().width / 2);
  }

  void showButtons(bool single) {
    node("Button_1").setVisible(single);
    node("Button_qx").setVisible(!single);
    node("Button_qr").setVisible(!single);
  }

  // Over the game.

  void showLeave(int leftScore) {
    showButtons(leftScore <= 0);
    if (leftScore > 0) {
      setText("Text_1", fmt::format("您累计赢取还差{}金币就可获得奖励，\n确定退出吗？", leftScore));
    } else {
      setText("Text_1",
              fmt::format("恭喜您已达成目标，奖励{}金币！", session().gifCardAmount_show));
    }
    regEvent("Button_1", [this] { leave(); });
    regEvent("Button_qr", [this] { leave(); });
    regEvent("Button_qx", [this] { close(); });
  }

  void leave() {
    if (std::exchange(leaving_, true)) return;
    session().isFromGifCardEnterGame = false;
    context().games.reqLeaveRoom();
  }

  // In the hall.

  void showConfirm() {
    node<Label>("Text_1").setAlignment(HAlign::centre, VAlign::top);
    showButtons(/*single=*/false);
    regEvent("Button_qx", [this] {
      if (awaiting_ == Awaiting::nothing) close();
    });
    const auto question = card_ ? cardQuestion(context(), *card_) : std::nullopt;
    if (!question) {
      // Nothing that this client can play: the player may only close the question.
      setText("Text_1", "该挑战卡暂时无法使用，请稍后再试！");
      centreMessage();
      node("Button_qr").hide();
      node("Button_qx").setPosition(node("Button_1").position());
      return;
    }
    setText("Text_1", *question);
    const auto tag = GameMgr::getGameType_str(card_->info2);
    node<Sprite>("game_icon").setPicture(fmt::format("res/hall/main/tiles/{}.png", *tag));
    session().gifCardAmount = session().gifCardAmount_show = card_->info1;
    regEvent("Button_qr", [this] { confirmAction(); });
    events().regEvent<event::reconnect_success>(this, &LayerBackpackTips::onReconnected);
  }

  /// Every check that could refuse the card comes before it is used, so a refusal costs nothing.
  /// Once used, a further press only asks for the room again.
  void confirmAction() {
    if (awaiting_ != Awaiting::nothing) return;
    if (used_) return enterGame(*used_);
    const auto game = cardGameOf(context(), card_->info2);
    if (const auto* refusal = std::get_if<std::string>(&game)) return tipText(*refusal);
    if (user().isAgent()) return tipText("无法使用该功能");
    if (!isPackageReady(std::get<CardGame>(game).game->tag)) {
      return toastText("当前游戏正在下载，请稍后再试！");
    }
    wait(Awaiting::use);
    net().sendSyn(req_use_item{.id = card_->id, .count = 1}, this, &LayerBackpackTips::onUsed);
  }

  bool isPackageReady(std::string_view tag) {
    if (settings().flags.SKIP_HOT_UPDATE) return true;
    const std::string name(tag);
    HotUpdateClient& updater =
        context().updates.getUpdate(UpdateRequest::game(settings().HOT_UPDATE_URL, name));
    if (updater.isUpdated()) return true;
    updater.checkUpdate();
    if (updater.isUpdated()) return true;
    context().updates.startUpdate(name);
    return false;
  }

  void onUsed(const notify_use_item& reply) {
    if (awaiting_ != Awaiting::use) return;
    wait(Awaiting::nothing);
    if (reply.result != kUsed) return toastText("使用挑战卡失败，请稍后再试！");
    playCard(reply.item.info2);
  }

  /// The card is spent: on to its game.
  void playCard(int gameId) {
    const auto game = cardGameOf(context(), gameId);
    if (const auto* refusal = std::get_if<std::string>(&game)) return tipText(*refusal);
    used_ = std::get<CardGame>(game);
    if (used_->game->subType != kPortraitGame) return enterGame(*used_);
    turnPhoneThenEnter();
  }

  void turnPhoneThenEnter() {
    BusyOverlay& overlay = context().busy.PortraitLoadingUIMgr;
    overlay.closeAll();
    overlay.show(std::string(kTurnPhoneWait));
    wait(Awaiting::turn);
    node("Image_bg").after(kTurnPhoneSeconds, [this, &overlay] {
      overlay.close(std::string(kTurnPhoneWait));
      overlay.closeAll();
      wait(Awaiting::nothing);
      enterGame(*used_);
    });
  }

  void enterGame(const CardGame& game) {
    if (user().isAgent()) return tipText("无法使用该功能");
    SessionRecord& record = session();
    record.isNeedAlert = false;
    record.queenCardFinishAlert.clear();
    record.isFromGifCardEnterGame = true;
    GameMgr& games = context().games;
    games.gameType = game.game->family;
    games.roomId = game.room->type_id;
    games.jumpPercent = 0;
    games.gameId = game.game->gameId;
    wait(Awaiting::room);
    net().sendSyn(req_enter_room{.room_type_id = game.room->type_id}, this,
                  &LayerBackpackTips::onRoom, Busy::yes);
  }

  void onRoom(const notify_enter_room_result& reply) {
    if (awaiting_ != Awaiting::room || !used_) return;
    wait(Awaiting::nothing);
    if (reply.result != common_result::common_success) {
      forgetEntry();
      return tip("tips_game_room_req");
    }
    GameMgr& games = context().games;
    games.setServerRoomID(reply.room_id);
    games.enterGame(used_->room->type_id, used_->game->family, used_->game->subType,
                    used_->game->gameId);
  }

  /// Not in the card's game: the hall's money counts again.
  void forgetEntry() {
    context().games.gameType.reset();
    session().isFromGifCardEnterGame = false;
  }

  /// The replies of a lost connection never come. Whether a use that was not answered was taken
  /// shows in the bag; a room that was not answered may be asked for again.
  void onReconnected() {
    if (awaiting_ == Awaiting::use || awaiting_ == Awaiting::bag) return askBag();
    if (awaiting_ != Awaiting::room) return;
    forgetEntry();
    wait(Awaiting::nothing);
  }

  void askBag() {
    wait(Awaiting::bag);
    net().sendSyn(req_role_bag{}, this, &LayerBackpackTips::onBag);
  }

  /// A card that the server took is one fewer in the bag, and leads to its game; one still there
  /// may be used again.
  void onBag(const notify_role_bag& bag) {
    if (awaiting_ != Awaiting::bag) return;
    wait(Awaiting::nothing);
    const auto entry = std::ranges::find(bag.items, card_->id, &bag_item::id);
    if (entry != bag.items.end() && entry->count >= card_->count) return;
    playCard(card_->info2);
  }

  /// Neither button takes a press while the card is on its way into its game: a closed screen
  /// would hear no reply, and a card that the server took would lead nowhere.
  void wait(Awaiting awaiting) {
    awaiting_ = awaiting;
    for (const std::string_view button : {"Button_qr", "Button_qx"})
      node<Button>(button).setUsable(awaiting == Awaiting::nothing);
  }

  BackpackTipsArgument leftScore_;
  std::optional<bag_item> card_;
  std::optional<CardGame> used_;
  Awaiting awaiting_ = Awaiting::nothing;
  bool leaving_ = false;
};

}  // namespace

void addLayerBackpackTips(UI& ui) {
  ui.add<LayerBackpackTips, BackpackTipsArgument>("LayerBackpackTips");
}

void pushCardConfirm(UIBase& from, const bag_item& card) {
  from.ui().pushOnTopLayer<LayerBackpackTips>(uiac::ac1, card);
}

}  // namespace pemo
