/*
 * Keeps each account's mail as JSON among the account's saved values, under "mail". Every
 * operation loads the whole box as a copy through boxOf, and those that change it must write it
 * back with keep, or the change is lost. Delivery numbers and stores a mail before sending it to a
 * connected player; claiming pays the coins before the mail is removed. The timing of online gifts
 * lives apart from the box, in memory by role id, and starts afresh at each role login.
 */
#include "sandbox/features/mail.h"

#include "base/time_ex.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kKept = 7 * kDay;
constexpr double kGiftInterval = 600;
constexpr int kGiftsAVisit = 3;
constexpr int kCoins = 1;

// A mail without a title takes its title and text from the client's texts, by its type.
constexpr unsigned char kDailySales = 3;
constexpr unsigned char kSalesPeriod = 4;
constexpr unsigned char kDrawPrize = 5;
constexpr unsigned char kMaintenance = 6;

stime stimeOf(std::int64_t seconds) {
  const DateTime date = Time::toDate(seconds);
  return {date.year, date.month, date.day, date.hour, date.minute, date.second};
}

// Leaves out the sender, the type field and the end time, which fromJson fills in again. A new
// field of a mail that varies must be added to both functions.
Json toJson(const email& mail) {
  Json awards{Json::Array{}};
  for (const award_info& award : mail.attachments)
    awards.push(Json{Json::Array{award.award_id, award.award_value}});
  return Json{Json::Object{}}
      .set("id", mail.email_id)
      .set("type", int{mail.email_type})
      .set("title", mail.title)
      .set("content", mail.content)
      .set("awards", std::move(awards))
      .set("received", Time::toSec(Time::serverToTb(mail.recv_time)));
}

email fromJson(const Json& json) {
  email mail{.email_id = json.at("id").asString(),
             .type = 1,
             .email_type = static_cast<unsigned char>(json.at("type").asInt()),
             .addressor = "系统",
             .title = json.at("title").asString(),
             .content = json.at("content").asString()};
  for (const Json& award : json.at("awards").items())
    mail.attachments.push_back({award.at(0).asInt(), award.at(1).asInt64()});
  const std::int64_t received = json.at("received").asInt64();
  mail.recv_time = stimeOf(received);
  // The end time is derived rather than stored, so a change of kKept also moves the end of mails
  // saved earlier.
  mail.end_time = stimeOf(received + kKept);
  return mail;
}

email titled(std::string title, std::string content, std::int64_t coins = 0) {
  email mail{.title = std::move(title), .content = std::move(content)};
  // Zero coins means no attachment at all, which makes the mail a plain notice.
  if (coins > 0) mail.attachments.push_back({kCoins, coins});
  return mail;
}

email typed(unsigned char type, std::string content, std::int64_t coins = 0) {
  email mail{.email_type = type, .content = std::move(content)};
  if (coins > 0) mail.attachments.push_back({kCoins, coins});
  return mail;
}

/// Nothing when the attachments would overflow.
std::optional<std::int64_t> totalOf(const email& mail) {
  // A mail without attachments totals 0, which is different from the empty result of an overflow.
  std::int64_t total = 0;
  for (const award_info& award : mail.attachments) {
    // The builtin returns true when the sum does not fit in 64 bits.
    if (__builtin_add_overflow(total, award.award_value, &total)) return std::nullopt;
  }
  return total;
}

}  // namespace

Mailbox::Mailbox(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on(this, &Mailbox::read);
  sandbox.server.on(this, &Mailbox::claim);
}

// Fills in what every mail shares: sender, type, receipt time and an end time seven days later. It
// replaces values already set in those fields.
email Mailbox::dated(email mail, std::int64_t secondsAgo) const {
  const std::int64_t received = sandbox_.clock.now() - secondsAgo;
  mail.type = 1;
  mail.addressor = "系统";
  mail.recv_time = stimeOf(received);
  mail.end_time = stimeOf(received + kKept);
  return mail;
}

Mailbox::Box Mailbox::firstMails() const {
  // Oldest first, as they came.
  const std::pair<email, std::int64_t> arrivals[] = {
      {typed(kSalesPeriod, "12月21日,12月27日,5000000,3200000,1800000,200000,36000,164000", 36'000),
       4 * kDay + 2 * kHour},
      {titled("新春活动预告",
              "新春狂欢即将开启！活动期间每日签到、游戏对局均可额外获得金币奖励，幸运转盘奖池翻倍，"
              "更有限定头像框等你来拿。具体时间请留意大厅公告，祝您新春快乐，游戏愉快！"),
       3 * kDay},
      {typed(kDrawPrize, "1024,50000", 50'000), 2 * kDay + 5 * kHour},
      {typed(kMaintenance, "2,3"), kDay + 3 * kHour},
      {typed(kDailySales, "1280000,12800", 12'800), kDay},
      {titled("欢迎来到Pemo电玩", "每日签到即可领取金币，祝您游戏愉快！"), 2 * kHour},
      {titled("新手礼包", "欢迎加入Pemo电玩！新手礼包已随信附上，祝您鸿运当头！", 8'888), 600},
  };
  Box box;
  for (const auto& [mail, age] : arrivals) {
    email arrived = dated(mail, age);
    // Ids run from 1 for the oldest to 7 for the newest, and next is left at 8.
    arrived.email_id = std::to_string(box.next++);
    // Inserting at the front turns the oldest-first list into the newest-first order that Box
    // keeps.
    box.mails.insert(box.mails.begin(), std::move(arrived));
  }
  // These ids follow from the order of the list above: the second and sixth arrivals, both notices
  // without coins. Adding a mail before them shifts which ones count as read.
  box.read = {"2", "6"};
  return box;
}

Mailbox::Box Mailbox::boxOf(Account& account) {
  const Json* saved = account.saved.find("mail");
  if (!saved) {
    Box box = firstMails();
    // Stored at once, so that the first mails keep their ids and receipt times instead of being
    // made anew with later dates on the next call.
    keep(account, box);
    return box;
  }
  Box box{.next = saved->get("next", 1)};
  for (const Json& mail : saved->at("mails").items()) box.mails.push_back(fromJson(mail));
  for (const Json& id : saved->at("read").items()) box.read.push_back(id.asString());
  return box;
}

void Mailbox::keep(Account& account, const Box& box) {
  Json mails{Json::Array{}};
  for (const email& mail : box.mails) mails.push(toJson(mail));
  Json read{Json::Array{}};
  for (const std::string& id : box.read) read.push(id);
  account.saved.set("mail", Json{Json::Object{}}
                                .set("next", box.next)
                                .set("mails", std::move(mails))
                                .set("read", std::move(read)));
}

std::vector<email> Mailbox::mailsOf(Account& account) { return boxOf(account).mails; }

void Mailbox::deliver(Account& account, email mail) {
  Box box = boxOf(account);
  // A year of 0 marks a mail that was never dated. A mail that brings its own receipt time skips
  // dated, so it must also bring its sender, type and end time.
  if (mail.recv_time.year == 0) mail = dated(std::move(mail), 0);
  mail.email_id = std::to_string(box.next++);
  // Copied rather than moved, as the same mail is sent to the client below.
  box.mails.insert(box.mails.begin(), mail);
  keep(account, box);
  if (Connection* client = sandbox_.server.connectionOf(account))
    client->send(notify_new_email{std::move(mail)});
}

void Mailbox::onRoleLogin(Connection& client, bool) {
  const Box box = boxOf(client.player());
  client.send(notify_email_list{.emails = box.mails, .email_readed = box.read});
  // Replaces the whole entry, so every role login, a reconnect included, sets the gift count back
  // to 0 and the next gift 600 seconds ahead.
  visits_[client.player().role.id] = {.nextGift = sandbox_.clock.elapsed() + kGiftInterval};
}

void Mailbox::tick() {
  const double now = sandbox_.clock.elapsed();
  for (auto& [id, visit] : visits_) {
    // After three gifts the visit is passed over until the next role login.
    if (now < visit.nextGift || visit.gifts == kGiftsAVisit) continue;
    // Moved on before the check for a connection, so a player who is away waits another full
    // interval but does not use up one of the three gifts.
    visit.nextGift = now + kGiftInterval;
    Account* player = sandbox_.accounts.byId(id);
    if (!player || !sandbox_.server.connectionOf(*player)) continue;
    ++visit.gifts;
    deliver(*player, titled("在线奖励", "感谢您的陪伴，送上一份在线奖励，祝您游戏愉快！",
                            sandbox_.random.between(10, 50) * 100));
  }
}

void Mailbox::read(Connection& client, const req_read_email& request) {
  Account& player = client.player();
  Box box = boxOf(player);
  if (std::ranges::find(box.mails, request.email_id, &email::email_id) == box.mails.end()) {
    sandbox_.refused(player, fmt::format("reading mail {}", request.email_id),
                     "there is no such mail");
    // A leading minus marks a refusal: a failed read of mail 7 is answered with "-7".
    return client.send(notify_read_email{"-" + request.email_id});
  }
  // Reading a mail twice must not list its id twice.
  if (std::ranges::count(box.read, request.email_id) == 0) box.read.push_back(request.email_id);
  keep(player, box);
  client.send(notify_read_email{request.email_id});
}

/// Pays what a mail carries and takes it away; a notice is only taken away. A mail that is gone,
/// or whose coins cannot be added up or paid, is refused.
void Mailbox::claim(Connection& client, const req_get_email_attachments& request) {
  Account& player = client.player();
  Box box = boxOf(player);
  const auto mail = std::ranges::find(box.mails, request.email_id, &email::email_id);
  // Empty both for a missing mail and for an overflowing sum; the iterator tells the two apart for
  // the reason given below.
  const auto total = mail == box.mails.end() ? std::nullopt : totalOf(*mail);
  const std::string what = fmt::format("the attachments of mail {}", request.email_id);
  if (!total) {
    sandbox_.refused(player, what,
                     mail == box.mails.end() ? "there is no such mail" : "their sum overflows");
  }
  // The test of total must come first, as the next operand dereferences it. A negative sum is paid
  // as 0, so a claim cannot take coins away.
  if (!total || !sandbox_.feature<Rooms>().pay(player, std::max<std::int64_t>(*total, 0), what))
    return client.send(notify_get_email_attachments{"-" + request.email_id});
  // Reached only once the payment has succeeded, so a refused claim leaves the mail in the box.
  box.mails.erase(mail);
  // The read list must not keep the id of a mail that no longer exists.
  std::erase(box.read, request.email_id);
  keep(player, box);
  client.send(notify_get_email_attachments{request.email_id});
}

}  // namespace pemo::sandbox
