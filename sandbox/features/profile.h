#pragma once

#include "protocol/records/role.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Edits of the own profile, the share reward and the VIP service. An accepted edit is applied to
/// the account and pushed back as role info, as the real server does.
class Profile final : public Feature {
 public:
  static constexpr int kShareReward = 2'000;
  static constexpr int kVipPrice = 1'000'000;
  static constexpr std::int64_t kVipSeconds = 30 * 24 * 3600;

  explicit Profile(Sandbox& sandbox);

  /// So many of the next profile edits are refused, as by a server that is busy.
  int refusals = 0;

 private:
  void rename(Connection& client, const req_rename& request);
  void selectHead(Connection& client, const req_select_head_icon& request);
  void updateSex(Connection& client, const req_update_sex& request);
  void updateSignature(Connection& client, const req_update_signature& request);
  void updateWechat(Connection& client, const req_update_weixin_id& request);
  void updateQq(Connection& client, const req_update_qq& request);
  void share(Connection& client, const wx_share_req& request);
  void buyVip(Connection& client, const req_buy_vip& request);

  /// Whether a text may stand on a profile: whole characters of the basic plane, no control
  /// characters, no banned words, and at most `width` wide.
  bool isFit(std::string_view text, int width) const;
  /// The result code of an edit, with a line on the console for a refusal.
  int answer(const Account& player, bool accepted, std::string_view what);
  /// Takes one of the refusals that a test asked for.
  bool refusesNext() { return refusals > 0 && refusals-- > 0; }
  std::int64_t today() const;
};

}  // namespace pemo::sandbox
