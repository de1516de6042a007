/*
 * Passes the services' requests on to the overlays and boxes in the context, and keeps no state of
 * its own. Ordinary and reconnecting waits share one manager, the latter under a fixed tag, while
 * the login wait has a separate manager.
 */
#include "app/screen_frontend.h"

#include "games/game_mgr.h"
#include "ui/boxes/boxes.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo {

// During a game the current scene may still be the login one by name, so being in a room rules it
// out.
bool ScreenFrontend::isOnLoginScene() const {
  return context_.ui.getCurScene().name() == SceneLogin && !context_.games.isInRoom();
}

void ScreenFrontend::showWait(const WaitId& id) { context_.busy.LoadingUIMgr.show(id); }
void ScreenFrontend::closeWait(const WaitId& id) { context_.busy.LoadingUIMgr.close(id); }
// This goes to the manager that also holds the reconnecting wait, and makes no exception for it.
void ScreenFrontend::closeAllWaits() { context_.busy.LoadingUIMgr.closeAll(); }

void ScreenFrontend::showReconnecting() {
  context_.busy.LoadingUIMgr.show(BusyOverlays::retryConnect_tag, BusyOverlay::Others::close);
}

void ScreenFrontend::closeReconnecting() {
  context_.busy.LoadingUIMgr.close(BusyOverlays::retryConnect_tag);
}

bool ScreenFrontend::isReconnecting() const {
  return context_.busy.LoadingUIMgr.findId(BusyOverlays::retryConnect_tag);
}

void ScreenFrontend::showLoginWait() {
  context_.busy.LoginLoadingUIMgr.show(BusyOverlays::kLoginWait);
}

bool ScreenFrontend::closeLoginWait() {
  // Read before closing, as the answer would be lost afterwards.
  const bool wasShown = isLoggingIn();
  context_.busy.LoginLoadingUIMgr.closeAll();
  return wasShown;
}

bool ScreenFrontend::isLoggingIn() const { return context_.busy.LoginLoadingUIMgr.isShown(); }

void ScreenFrontend::showTip(const std::string& text, std::function<void()> onConfirm) {
  context_.boxes.tips.show(text, std::move(onConfirm));
}

void ScreenFrontend::showToast(const std::string& text) { context_.boxes.fly.show(text); }

}  // namespace pemo
