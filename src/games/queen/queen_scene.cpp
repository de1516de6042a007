/*
 * Sets up the slot and stands between the server and SpinFlow. The constructor fills state_, loads
 * and fits the layout, builds the flow on both, and asks for the info last. Spin requests leave
 * through the callback given to the flow, and the answers are passed back to it. state_ is shared
 * by reference with the flow and the settings dialog.
 */
#include "games/queen/queen_scene.h"

#include "engine/render/warm_pictures.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "games/game_mgr.h"
#include "games/queen/queen_dialogs.h"
#include "games/queen/spin_flow.h"
#include "services/audio/audio_mgr.h"
#include "services/config/tables.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/frame_cover.h"
#include "ui/game_notice_mgr.h"

namespace pemo::queen {
namespace {

/// The widest screen that the pictures fill as they are.
constexpr Size kArtSize{1624, 750};
/// How far what stands beside the reels leans towards them.
constexpr float kLean = 30;
constexpr int kDialogZ = 2;

}  // namespace

QueenScene::QueenScene(Context& context) : GameNode(context) {
  setName("QueenScene");
  initData();
  Node& root = loadRoot("res/game/queen/layout/QueenScene");
  fitToScreen();
  // Needs the loaded root and the filled state_, and must exist before the info is requested,
  // because receiveInfo() uses it unchecked.
  flow_ = std::make_unique<SpinFlow>(SceneRefs{context, root, state_}, [this] { sendSpin(); });
  wireCornerButtons();
  keepPicturesWarm(*this,
                   {"res/common/fx/", "res/game/queen/skel/", "res/game/queen/pic/queen_icon_",
                    "res/game/queen/pic/queen_label_", "res/game/queen/pic/queen_num_",
                    "res/game/queen/pic/queen_topBg_bigwin"});

  context.messages.regEvent(this, &QueenScene::receiveUpdateMoney);
  requestInfo();
  context.audio.playMusic(musicPath(false));
  context.notice.close();
}

// Defined here because unique_ptr needs the complete SpinFlow type to destroy it, and the header
// only declares that class.
QueenScene::~QueenScene() = default;

void QueenScene::initData() {
  const RoomRow& room = context().games.getRoomXml();
  // These bets serve until the info arrives, when SpinFlow::applyInfo() replaces the list. A
  // minimum of 100 and a multiple of 5 give a bet of 500.
  for (const std::int64_t multiple : room.extra1) state_.betList.push_back(room.min_bet * multiple);
  state_.myMoney = context().user.getMoney();
  if (!room.isExperienceRoom()) return;

  SessionRecord& session = context().user.getUserData();
  state_.myMoney = session.tiyanfangMoney;
  session.roleInfo.money = static_cast<std::int32_t>(session.tiyanfangMoney);
  context().boxes.gameTips.show();
}

void QueenScene::fitToScreen() {
  const Size screen = stage().visibleSize();
  // Compares the screen's width with that of the art scaled to the screen's height. A screen of
  // 2000 by 750 gives 2000 / 1624, about 1.23; a narrower one gives less than 1, and the pictures
  // keep their scale.
  const float stretch = screen.width / (kArtSize.width * screen.height / kArtSize.height);
  if (stretch > 1) {
    for (const auto name :
         {"bg", "Panel_mask", "Node_aniBigWin", "down", "Image_Free_Header", "Node_userInfo"}) {
      node(name).setScale(stretch);
    }
  }
  coverFrame(node("bg"));
  // The free game's screens and the switches' mask hide the whole scene, bars included.
  spreadOverFrame(node("Image_convertfree"));
  veilWholeFrame(*this);
  const float frame = node("Image_front").size().width * node("reels").scale().x;
  // Half the frame plus half of one side gap is the middle of that gap, less the lean. With a
  // screen 1624 wide and a frame of 1000, this is 156 + 500 - 30 = 626.
  const float beside = (screen.width - frame) / 4 + frame / 2 - kLean;
  node("person").setX(-beside);
  node("cargo").setX(beside);
}

void QueenScene::wireCornerButtons() {
  const auto onClick = [this](std::string_view button, std::function<void()> handler) {
    node<Widget>(button).onRelease([this, handler = std::move(handler)] {
      context().audio.playEffect(soundPath("queen_click"));
      handler();
    });
  };
  onClick("Button_close", [this] { flow_->leave(); });
  onClick("Button_help", [this] { veilWholeFrame(add<QueenRule>(context()).setZOrder(kDialogZ)); });
  onClick("Button_set",
          [this] { veilWholeFrame(add<QueenSetting>(context(), state_).setZOrder(kDialogZ)); });
}

void QueenScene::post(GameEvent event) {
  if (!event.as<game_event::onReconnectSuccess>()) return;
  // The server may have played the spin, so it is never sent again: the info tells how things
  // stand, as it does when the line took the info itself.
  const bool gaveUpSpin = state_.isWaitResult;
  // abandonSpin() clears isWaitResult, which is why the flag was copied first: the test below
  // still has to know of the lost spin. With neither a spin nor the info pending, a reconnect asks
  // for nothing.
  if (gaveUpSpin) flow_->abandonSpin();
  if (gaveUpSpin || awaitsInfo_) requestInfo();
}

void QueenScene::clear() {
  context().audio.stopBackgroundMusic();
  GameNode::clear();
}

void QueenScene::requestInfo() {
  awaitsInfo_ = true;
  context().net.sendSyn(req_queen_info{}, this, &QueenScene::receiveInfo);
}

void QueenScene::receiveInfo(const notify_queen_info& info) {
  awaitsInfo_ = false;
  flow_->applyInfo(info);
}

void QueenScene::sendSpin() {
  const req_queen_spin request{.bet_beishu_index = 1, .bet_index = state_.betIndex};
  context().net.sendSyn(request, this, &QueenScene::receiveResult);
}

void QueenScene::receiveResult(const notify_queen_spin_result& result) {
  flow_->receiveResult(result);
}

void QueenScene::receiveUpdateMoney(const notify_money_update& update) {
  state_.myMoney = update.money;
}

}  // namespace pemo::queen
