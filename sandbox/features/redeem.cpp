/*
 * Serves the redeem codes over the sandbox's web server. A request has to name an account and its
 * current token, then a known code which that account has not used. The coins go straight into the
 * bank, and a flag saved with the account marks the code as used. Refusals are JSON replies too,
 * told apart by their code.
 */
#include "sandbox/features/redeem.h"

#include "base/num_ex.h"

namespace pemo::sandbox {
namespace {

constexpr int kReplyTag = 15;
constexpr int kRedeemed = 1;
constexpr int kRefused = 2;

Json reply(int code, std::string_view message, std::int64_t coins = 0) {
  return Json{Json::Object{}}
      .set("message_id", kReplyTag)
      .set("code", code)
      .set("message", message)
      .set("data", Json{Json::Object{}}.set("score", coins));
}

// A missing parameter reads as an empty one.
std::string param(const HttpServer::Request& request, const std::string& name) {
  const auto found = request.params.find(name);
  return found == request.params.end() ? "" : found->second;
}

}  // namespace

Redeem::Redeem(Sandbox& sandbox) : Feature(sandbox) {
  for (const Code& code : kCodes)
    sandbox.log.print("Redeem code {} gives {} coins into the bank", code.text, code.coins);
  sandbox.webJobs.route(sandbox.web, "/exchange",
                        [this](const HttpServer::Request& request) { return answer(request); });
}

HttpServer::Reply Redeem::answer(const HttpServer::Request& request) {
  return {.body = redeem(request).dump(), .contentType = "application/json"};
}

Json Redeem::redeem(const HttpServer::Request& request) {
  sandbox_.checkPair(param(request, "aaa"), param(request, "bbb"));
  // A user_id that is no number is looked up as 0.
  Account* player = sandbox_.accounts.byId(
      static_cast<std::uint64_t>(NumEx::parseAmount(param(request, "user_id")).value_or(0)));
  // The check for an empty token matters, since a request without a token reads as an empty one
  // and would match an account that has none.
  if (!player || player->token.empty() || player->token != param(request, "token")) {
    sandbox_.refused(fmt::format("user {}", param(request, "user_id")), "a redeem code",
                     "it is not signed in with that token");
    return reply(kRefused, "请重新登录后再试");
  }

  const std::string typed = param(request, "code");
  const auto code = std::ranges::find(kCodes, typed, &Code::text);
  // One flag for each account and code, such as "redeemedLUCKY666". The spelling must match the
  // table exactly.
  const std::string key = fmt::format("redeemed{}", typed);
  // The client gets one message for both cases; only the console tells them apart.
  if (code == std::end(kCodes) || player->saved.get(key, false)) {
    sandbox_.refused(*player, fmt::format("the redeem code {}", typed),
                     code == std::end(kCodes) ? "there is no such code" : "it has been used");
    return reply(kRefused, "兑换码已被使用，或无效兑换码");
  }
  player->saved.set(key, true);
  player->role.bank_money += static_cast<std::uint64_t>(code->coins);
  return reply(kRedeemed, "兑换成功", code->coins);
}

}  // namespace pemo::sandbox
