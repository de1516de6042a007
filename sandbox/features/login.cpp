#include "sandbox/features/login.h"

#include "base/coding.h"
#include "base/crypto.h"
#include "base/num_ex.h"
#include "protocol/wire_values.h"

namespace pemo::sandbox {
namespace {

std::string freshSecret() { return toHex(secureRandomBytes(10)); }

}  // namespace

Login::Login(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on(this, &Login::addGuest);
  server.on(this, &Login::login);
  server.on(this, &Login::loginRole);
  server.on<req_check_version>([&sandbox](Connection& client, const auto& request) {
    client.send(notify_check_version{.result = request.version == get_proto_version()
                                                   ? check_version_result::cvr_yes
                                                   : check_version_result::cvr_no,
                                     .curtime = sandbox.date()});
  });
  server.on<req_check_time>([&sandbox](Connection& client, const auto&) {
    client.send(notify_check_time{.curtime = sandbox.date()});
  });
  server.on<req_role_info_msg>([](Connection& client, const auto&) { client.sendRoleInfo(); });
}

void Login::addGuest(Connection& client, const req_add_guest& request) {
  sandbox_.checkPair(request.aaa, request.bbb);
  const std::string username = fmt::format("guest{:04}", sandbox_.accounts.all().size());
  const std::string password = freshSecret();
  sandbox_.accounts.create(AccountType::guest, username, password);
  client.send(nodify_add_guest{
      .code = common_result::common_success, .username = username, .password = password});
}

void Login::login(Connection& client, const req_login& request) {
  sandbox_.checkPair(request.aaa, request.bbb);
  Account* account = sandbox_.accounts.byName(request.username);
  if (!account || !account->password.matches(request.password)) {
    return client.send(
        nodify_login{.code = common_result::common_failed, .message = "帐号或密码错误"});
  }
  account->token = freshSecret();
  client.send(nodify_login{
      .code = common_result::common_success,
      .user_id = account->role.id,
      .token = account->token,
      .account_type = static_cast<int>(account->type),
      .newguidestate = account->saved.get("newguidestate", 0),
  });
}

void Login::loginRole(Connection& client, const req_role_login_with_ip& request) {
  Account* account = sandbox_.accounts.byId(NumEx::parseAmount(request.uid).value_or(0));
  if (!account || account->token.empty() || account->token != request.token) {
    return client.send(notify_login_result{.result = common_result::common_failed});
  }
  client.signIn(*account);
  client.send(notify_login_result{.id = account->role.id, .result = common_result::common_success});
  client.sendRoleInfo();
  for (const auto& feature : sandbox_.features()) {
    feature->onRoleLogin(client, request.type == connect_type::re_connect);
  }
}

}  // namespace pemo::sandbox
