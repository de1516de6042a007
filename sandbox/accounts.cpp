/*
 * Keeps the sandbox's accounts in a deque that is read from one JSON file at the start and written
 * back by `save`. The constructor loads what the file holds, fills an empty list with the ready
 * account and its company, and then adds the agent if it is missing. A new id is the first id plus
 * the account's place in the deque, which lets `byId` index directly, so accounts must keep their
 * order, in the file as well. Passwords are held and stored as a salt followed by a SHA-256
 * digest.
 */
#include "sandbox/accounts.h"

#include <algorithm>

#include "base/coding.h"
#include "base/crypto.h"
#include "base/error.h"
#include "base/num_ex.h"
#include "platform/files.h"
#include "protocol/catalogue.h"

namespace pemo::sandbox {
namespace {

constexpr std::uint64_t kFirstId = 100'286;
constexpr int kWelcomeCoins = 100'000;
constexpr std::size_t kSaltLength = 16;
constexpr std::int64_t kFirstWomansHead = 2001;

/// The heads from 2001 on are women's, those below men's.
sex sexOf(std::string_view head) {
  // A head that does not parse as a number counts as 0, and so as a man's.
  return NumEx::parseAmount(head).value_or(0) >= kFirstWomansHead ? sex::woman : sex::man;
}

Json toJson(const Account& account) {
  ByteArray role;
  ByteArray written(account.role.encode(role).getBytes());
  // The login token is left out, so a login does not outlast the process.
  return Json::Object{
      {"username", account.username},
      {"type", static_cast<int>(account.type)},
      {"password", account.password.stored()},
      {"bankPassword", account.bankPassword.stored()},
      {"role", findRecord(notify_roleinfo_msg::kId)->decode(written)},
      {"saved", account.saved},
  };
}

Account fromJson(const Json& json) {
  ByteArray role;
  findRecord(notify_roleinfo_msg::kId)->encode(json.at("role"), role);
  ByteArray written(role.getBytes());
  return {
      .username = json.at("username").asString(),
      .type = AccountType{json.at("type").asInt()},
      .password = Secret::restored(json.at("password").asString()),
      .bankPassword = Secret::restored(json.at("bankPassword").asString()),
      .role = decodeRecord<notify_roleinfo_msg>(written),
      .saved = json.at("saved"),
  };
}

}  // namespace

Secret Secret::of(std::string_view plain) {
  // Half as many random bytes give a salt of 16 hex digits, the length that `matches` cuts off the
  // front again.
  const std::string salt = toHex(secureRandomBytes(kSaltLength / 2));
  return Secret(salt + sha256Hex(salt + std::string(plain)));
}

bool Secret::matches(std::string_view plain) const {
  const std::string salt = stored_.substr(0, kSaltLength);
  return stored_ == salt + sha256Hex(salt + std::string(plain));
}

bool Account::addMoney(std::int64_t amount) {
  // Summed in 64 bits, so that a result outside the 32-bit field is seen before it is stored:
  // 2,147,483,000 + 1,000 is refused and the balance stays.
  const std::int64_t sum = role.money + amount;
  if (sum < 0 || !std::in_range<std::int32_t>(sum)) return false;
  role.money = static_cast<std::int32_t>(sum);
  return true;
}

std::string Account::who() const { return fmt::format("{} ({})", role.nickname, role.id); }

Accounts::Accounts(std::filesystem::path file) : file_(std::move(file)) {
  if (const auto text = readFile(file_)) {
    const Json accounts = Json::parse(*text, file_.string());
    for (const Json& account : accounts.items()) all_.push_back(fromJson(account));
  }
  // The ready account has to come first, since `ready` returns the front.
  if (all_.empty()) addFirstAccounts();
  if (!byName(kAgentName)) addAgentAccount();
  // An older file made its accounts without a sex, which the profile shows as a woman's.
  for (Account& account : all_) {
    if (account.role.sex != sex::man && account.role.sex != sex::woman)
      account.role.sex = sexOf(account.role.head_photo);
  }
}

void Accounts::addFirstAccounts() {
  Account& ready = create(AccountType::normal, std::string(kReadyName), kReadyPassword);
  ready.bankPassword = Secret::of(kReadyBankPassword);
  ready.role.password_state = bank_password_state::is_set;
  ready.role.nickname = "快乐玩家";
  ready.role.mobile = kReadyName;
  ready.role.money = 8'652'300;
  ready.role.bank_money = 25'000'000;
  ready.role.vip_lv = 5;

  // Company for the ready account. Nobody can sign in as one of these.
  for (const char* nickname : {"清风明月", "好运连连", "金玉满堂", "一路长虹", "海阔天空"}) {
    Account& other = create(AccountType::normal, nickname, "");
    // An unset secret is empty, while `matches` compares with a salted digest that never is, so
    // every password fails, the empty one too.
    other.password = {};
    other.role.nickname = nickname;
  }
}

void Accounts::addAgentAccount() {
  // An agent, who sells coins to other players and shows a WeChat id and a QQ number to them.
  Account& agent = create(AccountType::normal, std::string(kAgentName), kReadyPassword);
  agent.role.nickname = "金牌代理";
  agent.role.mobile = kAgentName;
  agent.role.agent_level = 1;
  agent.role.money = 52'000'000;
  agent.role.bank_money = 180'000'000;
  agent.role.sex = sex::woman;
  agent.role.head_photo = "2003";
  agent.role.signature = "诚信经营，秒到账";
  agent.saved.set("wechat", "pemo_agent01").set("qq", "800123456");
}

Account& Accounts::create(AccountType type, std::string username, std::string_view password) {
  constexpr int kFirstHead = 1001;
  constexpr int kHeads = 8;
  // Taken before the account is added: with 9 accounts present, the new one gets id 100286 + 9 =
  // 100295 and head 1001 + 1 = 1002.
  const std::uint64_t id = kFirstId + all_.size();
  std::string head = std::to_string(kFirstHead + all_.size() % kHeads);
  const sex shown = sexOf(head);
  return all_.emplace_back(Account{
      .username = std::move(username),
      .type = type,
      .password = Secret::of(password),
      .role = {.id = id,
               .nickname = fmt::format("{}{}", type == AccountType::guest ? "游客" : "玩家", id),
               .head_photo = std::move(head),
               .money = kWelcomeCoins,
               .sex = shown,
               .password_state = bank_password_state::not_set},
  });
}

Account* Accounts::byName(std::string_view username) {
  const auto found = std::ranges::find(all_, username, &Account::username);
  return found == all_.end() ? nullptr : &*found;
}

Account* Accounts::byId(std::uint64_t id) {
  // The lower bound comes first, because the unsigned subtraction would wrap for a smaller id.
  return id >= kFirstId && id - kFirstId < all_.size() ? &all_[id - kFirstId] : nullptr;
}

void Accounts::save() {
  if (file_.empty()) return;
  Json accounts;
  for (const Account& account : all_) accounts.push(toJson(account));
  std::string text = accounts.dump(/*indented=*/true);
  // `written_` is empty after a start, so the first save writes even if nothing has changed. It is
  // updated only after a successful write, so a failed one is tried again by the next save.
  if (text == written_) return;
  require(writeFileAtomically(file_, text), "cannot write {}", file_.string());
  written_ = std::move(text);
}

}  // namespace pemo::sandbox
