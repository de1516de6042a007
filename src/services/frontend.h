#pragma once

#include <functional>
#include <string>
#include <variant>

#include "protocol/net_msg_type.h"

namespace pemo {

/// What the busy overlay waits for: a reply, or something with a name.
using WaitId = std::variant<NetMsgType, std::string>;

/// How the services, which know no screen, reach the player. The app implements it.
class Frontend {
 public:
  virtual ~Frontend() = default;

  /// True on the login scene while no game runs.
  virtual bool isOnLoginScene() const = 0;

  /// Covers the screen until a reply comes.
  virtual void showWait(const WaitId& id) = 0;
  virtual void closeWait(const WaitId& id) = 0;
  virtual void closeAllWaits() = 0;

  /// The wait of a reconnect, which replaces all others.
  virtual void showReconnecting() = 0;
  virtual void closeReconnecting() = 0;
  virtual bool isReconnecting() const = 0;

  virtual void showLoginWait() = 0;
  /// Closes every hold of the login overlay. False if it was not up.
  virtual bool closeLoginWait() = 0;
  virtual bool isLoggingIn() const = 0;

  /// A tip with one button.
  virtual void showTip(const std::string& text, std::function<void()> onConfirm) = 0;
  virtual void showToast(const std::string& text) = 0;
};

}  // namespace pemo
