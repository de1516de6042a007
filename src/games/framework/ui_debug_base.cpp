/*
 * Drives a debug panel whose buttons reload components, hide the panel, ask for a reconnect or
 * send a GM command built from two text fields. The room id on show is written at creation and
 * again whenever a room is entered or changed. A derived panel adds its own controls in `init` and
 * can seat made-up players through `addPlayer`, which also announces each one as a join.
 */
#include "games/framework/ui_debug_base.h"

#include "base/num_ex.h"
#include "engine/widgets/edit_box.h"
#include "games/framework/da_game_base.h"
#include "games/game_mgr.h"
#include "protocol/records/hall.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

constexpr std::int64_t kTestMoney = 123456;

}  // namespace

void UIDebugBase::onCreateBase() {
  loadLayoutByPath("res/game/common/LayerDebug");
  node("Panel_GM").hide();
  flushRoomID();
  on<game_event::onEnterRoom>(&UIDebugBase::flushRoomID);
  on<game_event::onChangeRoom>(&UIDebugBase::flushRoomID);

  onClick("Button_Reload", [this] { getScene().debugAllReloadCOM(); });
  onClick("Button_Hide", [this] { hide(); });
  onClick("Button_Reconnect", [this] { games().regReconnect(); });
  onClick("Button_GM", [this] { node("Panel_GM").show(); });
  onClick("Button_CloseGM", [this] { node("Panel_GM").hide(); });
  onClick("Button_ReqGM", &UIDebugBase::sendCommand);
  // Comes last, so an override finds the layout loaded and the common buttons connected.
  init();
}

void UIDebugBase::flushRoomID() { setText("Text_Room_ID", games().getServerRoomID().value_or("")); }

void UIDebugBase::sendCommand() {
  const std::string command = node<EditBox>("TextField_1").text();
  // Text that is no integer counts as 0, and so does a number outside 32 bits: 3000000000 is sent
  // as 0 instead of being cut to its low bits.
  const std::int64_t number = NumEx::parseInteger(node<EditBox>("TextField_2").text()).value_or(0);
  const std::int32_t parameter =
      std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0;
  context().net.sendSyn(
      req_gm_run{.gm_cmd = command.empty() ? "money" : command, .gm_params = {parameter}});
  node("Panel_GM").hide();
}

DAPlayerBase& UIDebugBase::addPlayer(int chair) {
  auto& data = COM<DAGameBase>();
  auto made = data.newPlayer();
  made->setRoleID(chair == 1 ? context().user.getRoleID() : static_cast<RoleId>(chair));
  made->setName(fmt::format("玩家{}", chair));
  made->setMoney(kTestMoney);
  made->setChairID(chair);
  made->setInGame(true);
  // `made` is moved away here, so the event and the caller get the reference that the game data
  // returns.
  DAPlayerBase& player = data.addPlayer(std::move(made));
  post(game_event::onPlayerJoin{player});
  return player;
}

}  // namespace pemo
