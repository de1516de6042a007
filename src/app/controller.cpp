/*
 * Carries the app between login, background and exit by directing the network, user data, audio
 * and boxes in the context. The app's host callbacks bring the moves to the background and back,
 * and the net_error event brings a lost connection, which ends in a fatal tip.
 */
#include "app/controller.h"

#include "engine/stage.h"
#include "games/game_mgr.h"
#include "platform/host_bridge.h"
#include "platform/host_callbacks.h"
#include "services/audio/audio_mgr.h"
#include "services/config/local_str.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/busy_overlay.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"

namespace pemo {

Controller::Controller(Context& context, HostCallbacks& callbacks, std::function<void()> exit)
    : context_(context), exit_(std::move(exit)) {
  context_.events.regEvent<event::net_error>(this, &Controller::netError);
  callbacks.add(*this, "applicationDidEnterBackground",
                [this](const auto&) { applicationDidEnterBackground(); });
  callbacks.add(*this, "applicationWillEnterForeground",
                [this](const auto&) { applicationWillEnterForeground(); });
}

void Controller::startGame() {
  showLogin();
  context_.host.keepScreenOn();
}

void Controller::showLogin() {
  context_.ui.runScene(SceneLogin);
  context_.ui.runLayer("LayerLoginMain");
}

// The game and the session end while the connection is still there, and the user data goes before
// the login shows, so the next player starts without it.
void Controller::logoutToLoginScene() {
  context_.games.dropGame();
  context_.net.endSession();
  context_.net.close();
  context_.user.purge();
  context_.notice.close();
  showLogin();
}

void Controller::onBackKey() {
  // The question about leaving is not asked over a fatal tip or while the reconnect overlay is up.
  if (ending_ || context_.busy.LoadingUIMgr.findId(BusyOverlays::retryConnect_tag)) return;
  context_.boxes.box.showDefaultUI(context_.texts.get("tips_exit_game"), [this](bool sure) {
    if (sure) endGame();
  });
}

// The connection is closed in either case. With exit set, the user data is purged too and ending_
// stays true for the life of this controller, so the back key does nothing more; onConfirm decides
// what the tip's button does.
void Controller::sysErrorCallback(const std::string& tip, bool exit,
                                  std::function<void()> onConfirm) {
  if (exit) {
    ending_ = true;
    context_.net.freeInstance();
    context_.user.purge();
  }
  context_.net.close();
  context_.boxes.tips.show(tip, std::move(onConfirm));
}

void Controller::netError() {
  sysErrorCallback(context_.texts.get("tips_update_6"), /*exit=*/true, [this] { endGame(); });
}

void Controller::purgeAllAudio() {
  context_.audio.stopAllEffects();
  context_.audio.stopBackgroundMusic();
}

// Off the desktop this is always true. On the desktop it takes PC_BREAK_LINE, and isInGameArc()
// keeps the line open. Leaving and returning each ask anew.
bool Controller::breaksLineInBackground() const {
  const Settings& settings = context_.settings;
  return !settings.isDesktop() || (settings.flags.PC_BREAK_LINE && !context_.games.isInGameArc());
}

void Controller::applicationDidEnterBackground() {
  context_.audio.pauseBgMsc();
  if (breaksLineInBackground()) context_.net.close();
}

void Controller::applicationWillEnterForeground() {
  constexpr float kReconnectDelay = 0.01f;
  context_.audio.playBgMscFromBackground();
  if (breaksLineInBackground()) {
    // The short delay lets the reconnect run from the scene's timer and not inside the host's
    // callback.
    context_.stage.scene().after(kReconnectDelay, [this] { context_.net.retryConnect(); });
  }
}

}  // namespace pemo
