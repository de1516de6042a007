#pragma once

#include "base/tracked.h"
#include "ui/context.h"

namespace pemo {

class HostCallbacks;

/// Starts and ends sessions and the app, and follows the phone to the background and back.
class Controller final : public AppControl, public Tracked {
 public:
  Controller(Context& context, HostCallbacks& callbacks, std::function<void()> exit);

  void startGame();
  void onBackKey();
  void purgeAllAudio();

  void logoutToLoginScene() override;
  void sysErrorCallback(const std::string& tip, bool exit,
                        std::function<void()> onConfirm) override;
  void endGame() override { exit_(); }

 private:
  void showLogin();
  void netError();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  bool breaksLineInBackground() const;

  Context& context_;
  std::function<void()> exit_;
  bool ending_ = false;  ///< A fatal tip shows, and its button is the only way on.
};

}  // namespace pemo
