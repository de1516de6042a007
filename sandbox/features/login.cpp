/*
 * Creates accounts and signs players in, in two steps. login() proves the account by password or
 * messenger token and issues a session token; loginRole() then exchanges that token for a
 * signed-in connection and tells the other features. The saved values of an account carry state
 * between requests: the count of wrong passwords, which an SMS code clears, and the inviter, taken
 * at registration or at the first role login.
 */
#include "sandbox/features/login.h"

#include "base/coding.h"
#include "base/crypto.h"
#include "base/num_ex.h"
#include "protocol/wire_values.h"
#include "sandbox/features/sms.h"
#include "services/session/request_check.h"

namespace pemo::sandbox {
namespace {

constexpr auto kSuccess = common_result::common_success;
constexpr auto kFailure = common_result::common_failed;
constexpr const char* kWrongCredentials = "帐号或密码错误";
constexpr std::string_view kWrongPasswords = "wrongPasswords";
constexpr std::string_view kInvitedBy = "invitedBy";
/// Set on a new account until its first role login, which a share link may attribute.
constexpr std::string_view kFirstLoginDue = "firstLoginDue";

// Ten random bytes written as hex give 20 characters. Used for guest passwords, session tokens and
// messenger token ids.
std::string freshSecret() { return toHex(secureRandomBytes(10)); }

}  // namespace

// Handlers that need only the server's date or the player's role are lambdas; create() returns its
// reply, so a lambda sends it.
Login::Login(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on(this, &Login::addGuest);
  server.on(this, &Login::login);
  server.on(this, &Login::loginRole);
  server.on(this, &Login::sendAddresses);
  server.on<req_create_v2>(
      [this](Connection& client, const auto& request) { client.send(create(request)); });
  handleSms();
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

// The name comes from the number of accounts before this one: with three in place the guest is
// guest0003. The password is made here, so the reply is how the client learns what to log in with.
void Login::addGuest(Connection& client, const req_add_guest& request) {
  sandbox_.checkPair(request.aaa, request.bbb);
  const std::string username = fmt::format("guest{:04}", sandbox_.accounts.all().size());
  const std::string password = freshSecret();
  sandbox_.accounts.create(AccountType::guest, username, password).saved.set(kFirstLoginDue, true);
  client.send(nodify_add_guest{
      .code = common_result::common_success, .username = username, .password = password});
}

nodify_create_v2 Login::create(const req_create_v2& request) {
  sandbox_.checkPair(request.aaa, request.bbb);
  if (sandbox_.accounts.byName(request.username)) {
    sandbox_.refused(request.username, "a new account", "the name is taken");
    return {kFailure, "该帐号已被注册"};
  }
  Account& created =
      sandbox_.accounts.create(AccountType::normal, request.username, request.password);
  created.saved.set(kFirstLoginDue, true);
  // An inviter that is refused does not undo the registration; the account stays and the answer is
  // still a success.
  noteInviter(created, request.agent_id);
  return {kSuccess, "注册成功"};
}

/// The account that a login proves to be its own. A messenger's token id is kept as the password.
Account* Login::accountOf(const req_login& request) {
  // Finds or makes the account, or returns null. For a messenger the request's user name holds the
  // token id, which is compared with each messenger account; when none matches, a new account is
  // made, so this branch does not fail.
  Accounts& accounts = sandbox_.accounts;
  if (AccountType{request.login_type} == AccountType::messenger) {
    for (Account& account : accounts.all()) {
      if (account.type == AccountType::messenger && account.password.matches(request.username))
        return &account;
    }
    Account& created = accounts.create(
        AccountType::messenger, fmt::format("messenger{}", accounts.all().size()), freshSecret());
    created.saved.set(kFirstLoginDue, true);
    return &created;
  }
  Account* account = accounts.byName(request.username);
  if (!account || account->password.matches(request.password)) return account;
  // Counts against the named account, so an unknown name leaves no count. login() reads the count
  // and clears it after a success.
  account->saved.set(kWrongPasswords, account->saved.get(kWrongPasswords, 0) + 1);
  return nullptr;
}

void Login::login(Connection& client, const req_login& request) {
  sandbox_.checkPair(request.aaa, request.bbb);
  Account* account = accountOf(request);
  if (!account) {
    sandbox_.refused(request.username, "a login", "no account has that name and password");
    return client.send(nodify_login{kFailure, kWrongCredentials});
  }
  // Applies even when the password is right, once enough wrong ones have been counted. An account
  // without a phone passes, as it has nowhere to receive a code.
  if (!account->role.mobile.empty() &&
      account->saved.get(kWrongPasswords, 0) >= kWrongPasswordsBeforeCheck) {
    sandbox_.refused(*account, "a login", "wrong passwords ask for an SMS check first");
    return client.send(
        nodify_login{common_result::common_error, "为了您的帐号安全，请先进行短信验证"});
  }
  account->saved.set(kWrongPasswords, 0);
  // Each login replaces the token, so a role login with an earlier one is refused.
  account->token = freshSecret();

  std::string tokenid;
  if (account->type == AccountType::messenger) {
    // A known token id is kept. A new account gets a fresh one, stored as its password and sent
    // back, so that the client's next login with it finds the same account.
    tokenid = account->password.matches(request.username) ? request.username : freshSecret();
    account->password = Secret::of(tokenid);
  }
  client.send(nodify_login{
      .code = kSuccess,
      .user_id = account->role.id,
      .token = account->token,
      .account_type = static_cast<int>(account->type),
      .is_default_bankpwd = account->bankPassword.matches(sandbox_.settings.defaultBankPassword),
      .tokenid = tokenid,
      .newguidestate = account->saved.get("newguidestate", 0),
  });
}

// Sets up two helpers, one that sends a code and one that checks it, and the four requests that
// use them. The handlers copy the helpers because these are locals, gone when the method returns.
void Login::handleSms() {
  Server& server = sandbox_.server;
  Sms& sms = sandbox_.feature<Sms>();
  const auto send = [this, &sms](const std::string& username) {
    const Account* account = sandbox_.accounts.byName(username);
    const bool bound = account && !account->role.mobile.empty();
    if (bound) {
      sms.sendCode(account->role.mobile);
    } else {
      sandbox_.refused(username, "an SMS code", "no account of that name has a phone");
    }
    return std::pair{bound ? kSuccess : kFailure, bound ? "验证码已发送" : "该帐号未绑定手机"};
  };
  // Returns the account if the code fits its phone, or null. Success also clears the wrong
  // passwords, which is what lets login() accept the account again.
  const auto redeem = [this, &sms](const std::string& username, int code) -> Account* {
    Account* account = sandbox_.accounts.byName(username);
    if (!account || !sms.redeem(account->role.mobile, std::to_string(code))) {
      sandbox_.refused(username, fmt::format("the SMS code {}", code), "it is not the one sent");
      return nullptr;
    }
    account->saved.set(kWrongPasswords, 0);
    return account;
  };

  server.on<req_get_send_sms_check_code>([=, this](Connection& client, const auto& request) {
    const Account* account = sandbox_.accounts.byName(request.username);
    if (!account || !account->password.matches(request.password)) {
      sandbox_.refused(request.username, "an SMS check", "no account has that name and password");
      return client.send(nodify_get_send_sms_check_code{kFailure, kWrongCredentials});
    }
    // Reached after the name and password have matched, so a wrong password sends no SMS.
    const auto [code, message] = send(request.username);
    client.send(nodify_get_send_sms_check_code{code, message});
  });
  server.on<req_get_send_create_user_sms_code>([=](Connection& client, const auto& request) {
    // The `mobile` field is used as an account name; the code goes to the phone stored with that
    // account.
    const auto [code, message] = send(request.mobile);
    client.send(nodify_get_send_create_user_sms_code{code, message});
  });
  server.on<req_check_sms_code>([=](Connection& client, const auto& request) {
    if (!redeem(request.username, request.verify_code))
      return client.send(nodify_check_sms_code{kFailure, "验证码不正确"});
    client.send(nodify_check_sms_code{kSuccess});
  });
  server.on<req_reset_password>([=](Connection& client, const auto& request) {
    // The password changes after the code is accepted. As redeem() has cleared the count by then,
    // the new password can be used at once.
    Account* account = redeem(request.mobile, request.verify_code);
    if (!account) return client.send(nodify_reset_password{kFailure, "验证码不正确"});
    account->password = Secret::of(request.new_password);
    client.send(nodify_reset_password{kSuccess, "密码修改成功"});
  });
}

// The digest must be made over the encoded role id, not the plain number. The addresses go out in
// the same alphabet, so both sides need the same settings.
void Login::sendAddresses(Connection& client, const req_load_ip& request) {
  const Base64 coding(sandbox_.settings.base64Alphabet);
  const std::string codedId = coding.encode(std::to_string(client.player().role.id));
  require(request.md5_key == RequestCheck::digest(sandbox_.settings, codedId),
          "wrong digest of the role id");
  nodify_load_id reply;
  for (const std::string& address : dedicatedAddresses)
    reply.ip_list.push_back(coding.encode(address));
  client.send(reply);
}

// Saves the inviter if it is an existing account other than this one. Ids below -1 are never
// looked up and count as unknown, so they are refused rather than cast to a huge unsigned number.
void Login::noteInviter(Account& account, std::int64_t inviterId) {
  if (inviterId == 0 || inviterId == -1) return;  // Nobody: the client's two ways of saying so.
  const Account* inviter =
      inviterId > 0 ? sandbox_.accounts.byId(static_cast<std::uint64_t>(inviterId)) : nullptr;
  if (!inviter || inviter == &account) {
    return sandbox_.refused(account, fmt::format("the inviter {}", inviterId),
                            "no other account has that id");
  }
  account.saved.set(kInvitedBy, static_cast<std::int64_t>(inviter->role.id));
}

Account* Login::inviterOf(const Account& account) {
  // An account with no saved inviter looks up id 0.
  return sandbox_.accounts.byId(
      static_cast<std::uint64_t>(account.saved.get(kInvitedBy, std::int64_t{0})));
}

void Login::loginRole(Connection& client, const req_role_login_with_ip& request) {
  // A uid that cannot be parsed becomes id 0 and goes through the same lookup.
  Account* account = sandbox_.accounts.byId(NumEx::parseAmount(request.uid).value_or(0));
  // The test for an empty token matters: an account that has not logged in has none, and an empty
  // token in the request would otherwise equal it.
  if (!account || account->token.empty() || account->token != request.token) {
    sandbox_.refused(fmt::format("user {}", request.uid), "a role login",
                     "it is not signed in with that token");
    return client.send(notify_login_result{.result = common_result::common_failed});
  }
  // Comes before sendRoleInfo and the features' hooks, which work with the connection's player.
  client.signIn(*account);
  if (account->saved.get(kFirstLoginDue, false)) {
    account->saved.set(kFirstLoginDue, false);
    // An inviter saved at registration wins. If none was saved, or it was refused, the share
    // link's `flag_id` gets its one chance here, as the flag has just been cleared.
    if (!account->saved.find(kInvitedBy)) noteInviter(*account, request.flag_id);
  }
  client.send(notify_login_result{.id = account->role.id, .result = common_result::common_success});
  client.sendRoleInfo();
  // Runs last, so that whatever a feature sends from its hook follows the login result and the
  // role's data.
  for (const auto& feature : sandbox_.features()) {
    feature->onRoleLogin(client, request.type == connect_type::re_connect);
  }
}

}  // namespace pemo::sandbox
