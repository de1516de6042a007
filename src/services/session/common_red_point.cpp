#include "services/session/common_red_point.h"

#include <algorithm>
#include <limits>

#include "services/config/tables.h"

namespace pemo::CommonRedPoint {
namespace {

constexpr int kReliefTask = 2;
constexpr double kReliefTaskLimit = 1000;
constexpr int kDailyReliefs = 3;
constexpr double kDailyReliefLimit = 5000;

// Only compared, and must not overflow whatever the server sends.
double wealth(const SessionRecord& session) {
  return session.roleInfo.money + static_cast<double>(session.roleInfo.bank_money);
}

}  // namespace

// A list holds at most 65,535 attachments, so this sum is exact.
__int128 exactAttachmentTotal(const email& mail) {
  __int128 total = 0;
  for (const award_info& award : mail.attachments) total += award.award_value;
  return total;
}

bool carriesCoins(const email& mail) { return exactAttachmentTotal(mail) > 0; }

std::optional<std::int64_t> attachmentTotal(const email& mail) {
  const __int128 total = exactAttachmentTotal(mail);
  if (total < std::numeric_limits<std::int64_t>::min() ||
      total > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(total);
}

bool hasEMailRead(const SessionRecord& session, const email* mail) {
  return std::ranges::any_of(session.emails, carriesCoins) || hasEMailInfoRead(session, mail);
}

bool hasEMailInfoRead(const SessionRecord& session, const email* mail) {
  const auto isRead = [&](const email& each) {
    return std::ranges::count(session.email_readed, each.email_id) > 0;
  };
  return mail ? isRead(*mail) : !std::ranges::all_of(session.emails, isRead);
}

bool hasTask(const SessionRecord& session, const Tables& tables, std::span<const task_msg> tasks) {
  for (const task_msg& task : tasks) {
    const auto row = tables.day_task_tplt.find(task.task_id);
    if (row == tables.day_task_tplt.end()) continue;
    if (task.state == 0 && task.cur_times >= row->second.times) {
      return task.task_id != kReliefTask || wealth(session) < kReliefTaskLimit;
    }
  }
  return false;
}

bool newHasTask(const SessionRecord& session, std::optional<int> times) {
  return times && *times < kDailyReliefs && wealth(session) < kDailyReliefLimit;
}

}  // namespace pemo::CommonRedPoint
