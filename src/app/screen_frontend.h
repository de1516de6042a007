/*
 * Declares the Frontend through which network, download and sign-in code reaches the screen
 * without knowing the overlays or boxes behind it.
 */
#pragma once

#include "services/frontend.h"
#include "ui/context.h"

namespace pemo {

/// Shows what the services have to say with the app's overlays and boxes.
class ScreenFrontend final : public Frontend {
 public:
  // Only stores the reference: it runs while Runtime is still being built, before the games that
  // the context refers to exist.
  explicit ScreenFrontend(Context& context) : context_(context) {}

  bool isOnLoginScene() const override;
  void showWait(const WaitId& id) override;
  void closeWait(const WaitId& id) override;
  void closeAllWaits() override;
  void showReconnecting() override;
  void closeReconnecting() override;
  bool isReconnecting() const override;
  void showLoginWait() override;
  bool closeLoginWait() override;
  bool isLoggingIn() const override;
  void showTip(const std::string& text, std::function<void()> onConfirm) override;
  void showToast(const std::string& text) override;

 private:
  Context& context_;
};

}  // namespace pemo
