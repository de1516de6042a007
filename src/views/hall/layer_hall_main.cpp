/*
 * Builds the main hall screen and ties its parts together: coins, menu, activity buttons, pop-ups,
 * room entry and game list. updateUI() fills the layout, viewEnter() starts the music, subscribes
 * to events and sends requests whose replies update the user data, and viewExit() retires the
 * parts. Role data can change while the screen is up, so updateRoleInfo() runs both at build time
 * and on its event.
 */
#include "platform/host_bridge.h"
#include "services/audio/audio_mgr.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/session/common_red_point.h"
#include "ui/busy_overlay.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/head_picture.h"
#include "views/hall/coin_display.h"
#include "views/hall/game_list.h"
#include "views/hall/hall_menu.h"
#include "views/hall/pop_up_chain.h"
#include "views/hall/scene_hall.h"
#include "views/hall/screens.h"

namespace pemo {
namespace {

/// Brings a bar in from beyond the screen's edge, with a bounce. `inwards` is 1 or -1, along y.
Action slideIn(Vec2 rest, float inwards) {
  // The offsets 20, -30 and 10 add up to zero, so the bar ends exactly at `rest`. With `inwards` 1
  // and a rest at y 0 it goes to 20, back to -10 and then to 0.
  return act::sequence({act::moveTo(0.2f, rest + Vec2{0, 20 * inwards}),
                        act::moveBy(0.1f, {0, -30 * inwards}),
                        act::moveBy(0.1f, {0, 10 * inwards})});
}

/// Where the player stays between games. Every arrival builds a new one.
class LayerHallMain final : public UIBase {
 public:
  /// `percent` is where the game list stands.
  LayerHallMain(Context& context, float percent) : UIBase(context), percent_(percent) {}
  WidgetName getWidgetName() const override { return {"layer_hall_main"}; }

  void updateUI() override {
    context().busy.LoginLoadingUIMgr.closeAll();
    coins_.build();
    menu_.build();
    // Has to follow the menu's build(), whose spacing of the bottom bar would otherwise overwrite
    // the agent's arrangement made in here.
    updateRoleInfo();
    regEvent("btn_copy", [this] { copyId(); });
    popUps_.getHttpNotice();
    games_.initGameList(percent_);
    activities_.requestStates();
  }

  void viewEnter() override {
    audio().playMusic(hall::kMusic);
    events().regEvent<event::guest_account_upgrade_success>(this, &LayerHallMain::hideRegister);
    events().regEvent<event::hall_role_ionfo>(this, &LayerHallMain::updateRoleInfo);
    events().regEvent<event::email_update_list_tag>(this, &LayerHallMain::redPointManager);
    events().regEvent<event::task_update>(this, &LayerHallMain::redPointManager);
    events().regEvent<event::reconnect_success>(&popUps_, &hall::PopUpChain::reqRedPack);

    net().sendSyn(req_day_task{}, this, &LayerHallMain::onTasks, Busy::no, IfLost::askAgain);
    // Sent after the handlers are registered, so that redPointManager() can give the mail dot its
    // first state.
    events().sendEvent(event::email_update_list_tag{});
    if (user().getUserData().account_type == LoginType::weixin) {
      net().sendSyn(req_weixin_daily_give_info{}, this, &LayerHallMain::onDailyGiveInfo, Busy::no,
                    IfLost::askAgain);
    }
    enterAni();
    // Taking the amount and zeroing it in one step shows the packet once, though each return to
    // the hall builds this screen anew.
    if (const std::int64_t packet = std::exchange(user().FLLM_MONEY, 0); packet > 0) {
      ui().pushLayer("LayerActivityFllmMain", uiac::ac1, packet);
    }
  }

  void viewExit() override {
    activities_.stopWaiting();
    // A new part must be added to this list as well, or it would not be retired with the screen.
    for (ScreenPart* part : std::initializer_list<ScreenPart*>{&coins_, &menu_, &activities_,
                                                               &popUps_, &entry_, &games_}) {
      part->retire();
    }
  }

  /// Sends the title across the screen, again and again.
  void aniPlay() {
    constexpr float kBeyondEdge = 250;
    constexpr float kSlideSeconds = 10;
    constexpr float kPause = 0.2f;
    Node& title = node("Button_gameName");
    const Vec2 home = title.position();
    // With home at x 640 on a screen 1280 wide, the title slides to 1530, waits, jumps to -250 and
    // slides back to 640. Both slides are then 890 long and equally fast.
    title.runAction(act::repeatForever(act::sequence(
        {act::moveTo(kSlideSeconds, {size().width + kBeyondEdge, home.y}), act::delay(kPause),
         act::place({-kBeyondEdge, home.y}), act::moveTo(kSlideSeconds, home)})));
  }

 private:
  void updateRoleInfo() {
    const notify_roleinfo_msg& role = user().getRoleInfo();
    // An id of 0 counts as no role yet, and the layout is left as it stands until the event brings
    // one.
    if (role.id == 0) return;
    setText("Text_nick", role.nickname);
    setText("Text_ID", fmt::format("ID:{}", role.id));
    setHeadPicture(node("headNodeCon"), role.head_photo);
    if (user().isMobileRegist()) hideRegister();
    menu_.showAgentUI();
    activities_.sortBtn();
  }

  void copyId() {
    const std::string userid = std::to_string(user().getRoleID());
    context().host.copy(userid);
    toastText(fmt::format("ID：{} 复制成功", userid));
  }

  void hideRegister() { node("btn_regist").hide(); }

  void redPointManager() {
    node("btn_mail").findNode("red").setVisible(CommonRedPoint::hasEMailRead(user().getUserData()));
  }

  void onTasks(const notify_day_task& reply) {
    user().getUserData().tasks = reply.task;
    redPointManager();
  }

  void onDailyGiveInfo(const notify_weixin_daily_give_info& reply) {
    user().getUserData().wx_take_times = reply.times;
  }

  void enterAni() {
    Node& top = node("Panel_left_top");
    Node& bottom = node("Image_bottom");
    top.runAction(slideIn(size().at({0.5f, 1}), -1));
    bottom.runAction(slideIn({bottom.position().x, 0}, 1));
  }

  float percent_;
  hall::CoinDisplay coins_{*this};
  hall::HallMenu menu_{*this};
  hall::ActivityRow activities_{*this};
  // Members are initialised in the order of their declaration, so `activities_` must stay above
  // this part, and `entry_` above `games_`, for the references to name finished objects.
  hall::PopUpChain popUps_{*this, activities_};
  hall::RoomEntry entry_{*this};
  hall::GameList games_{*this, entry_};
};

}  // namespace

void addLayerHallMain(UI& ui) { ui.add<LayerHallMain, float>("LayerHallMain"); }

}  // namespace pemo
