#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Edits of the own profile, the share reward and the VIP service.
class Profile final : public Feature {
 public:
  explicit Profile(Sandbox& sandbox);
};

}  // namespace pemo::sandbox
