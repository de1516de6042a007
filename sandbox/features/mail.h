#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Each account's mail: notices and rewards, read, claimed and deleted.
class Mailbox final : public Feature {
 public:
  explicit Mailbox(Sandbox& sandbox);

 private:
  void onRoleLogin(Connection& client, bool isReconnect) override;
};

}  // namespace pemo::sandbox
