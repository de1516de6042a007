/*
 * Upgrades an account in two requests. The first checks that the phone number is free, remembers
 * it for the role and has `Sms` send a code; the second redeems the code for the remembered
 * number, not for one sent along, and rewrites the login.
 */
#include "sandbox/features/upgrade.h"

#include "protocol/records/hall.h"
#include "protocol/wire_values.h"
#include "sandbox/features/rooms.h"
#include "sandbox/features/sms.h"

namespace pemo::sandbox {
namespace {

constexpr int kNumberTaken = 1102;
constexpr int kWrongCode = 1106;
constexpr int kSuccess = wireValue(common_result::common_success);
constexpr int kFailure = wireValue(common_result::common_failed);

}  // namespace

Upgrade::Upgrade(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on(this, &Upgrade::sendCode);
  sandbox.server.on(this, &Upgrade::upgrade);
}

void Upgrade::sendCode(Connection& client, const req_update_account_verify_code& request) {
  // The number becomes the username, so a lookup by name tells whether it is taken. Nothing is
  // stored or sent before this passes.
  if (sandbox_.accounts.byName(request.mobile)) {
    sandbox_.refused(client.player(), fmt::format("an upgrade to {}", request.mobile),
                     "an account has that number");
    client.send(notify_sys_msg{.code = kNumberTaken});
    return client.send(notify_update_account_verify_code{kFailure});
  }
  numbers_[client.player().role.id] = request.mobile;
  sandbox_.feature<Sms>().sendCode(request.mobile);
  client.send(notify_update_account_verify_code{kSuccess});
}

void Upgrade::upgrade(Connection& client, const req_update_account& request) {
  Account& player = client.player();
  const std::string& number = numbers_[player.role.id];
  if (!sandbox_.feature<Sms>().redeem(number, request.verify_code)) {
    sandbox_.refused(player, "an upgrade", "the SMS code is wrong");
    client.send(notify_sys_msg{.code = kWrongCode});
    return client.send(notify_update_account{kFailure});
  }
  // Read before the number is overwritten; afterwards it would always be false and the gift would
  // never be paid.
  const bool firstPhone = player.role.mobile.empty();
  player.role.mobile = number;
  // A messenger account keeps its type, username and password and only gains the phone number.
  if (player.type != AccountType::messenger) {
    player.type = AccountType::normal;
    player.username = number;
    player.password = Secret::of(request.password);
  }
  client.sendRoleInfo();
  // The upgrade stands even if the gift could not be paid.
  if (firstPhone) std::ignore = sandbox_.feature<Rooms>().pay(player, kGift, "the upgrade's gift");
  client.send(notify_update_account{kSuccess});
}

}  // namespace pemo::sandbox
