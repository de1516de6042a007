#include "sandbox/features/fortune_tree.h"

#include "protocol/records/fortune_tree.h"

namespace pemo::sandbox {

FortuneTree::FortuneTree(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.answer<req_dragon_fortune_info>(notify_dragon_fortune_info{});
  server.answer<req_dragon_fortune_claim_info>(notify_dragon_fortune_claim_info{});
}

void FortuneTree::openAll() {
  sandbox_.server.answer<req_dragon_fortune_info>(notify_dragon_fortune_info{.is_open = 1});
}

}  // namespace pemo::sandbox
