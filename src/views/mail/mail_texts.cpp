#include "views/mail/mail_texts.h"

#include "base/string_ex.h"
#include "services/config/local_str.h"

namespace pemo::mail {
namespace {

constexpr int kFirstTypedText = 3;
constexpr int kLastTypedText = 6;

// Days since a fixed day, by the proleptic Gregorian calendar. Plain arithmetic, so a date that the
// system's calendar would refuse still gives a number.
std::int64_t dayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra;
}

}  // namespace

bool isNegated(std::string_view id) { return id.find('-') != std::string_view::npos; }

std::string plainId(std::string_view id) {
  std::string plain(id);
  std::erase(plain, '-');
  return plain;
}

std::string ageLabel(const DateTime& received, const DateTime& today) {
  const auto dateOf = [](const DateTime& time) {
    return std::tuple{time.year, time.month, time.day};
  };
  if (dateOf(received) == dateOf(today)) return "今天";
  if (dateOf(received) > dateOf(today)) {
    return fmt::format("{}.{}.{} {}:{}:{}", received.year, received.month, received.day,
                       received.hour, received.minute, received.second);
  }
  const std::int64_t days = dayNumber(today.year, today.month, today.day) -
                            dayNumber(received.year, received.month, received.day);
  return fmt::format("{}天前", days);
}

std::string receiptTime(const stime& time) {
  return fmt::format("{}.{}.{} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                     time.minute, time.second);
}

Wording wordingOf(const LocalStr& texts, const email& mail) {
  const int type = mail.email_type;
  const std::string titleKey = fmt::format("mail_title_type_{}", type);
  Wording wording{.title = texts.has(titleKey) ? texts.get(titleKey) : ""};
  if (type >= kFirstTypedText && type <= kLastTypedText) {
    wording.content =
        texts.getFilled(fmt::format("mail_tip_{}", type), StringEx::split(mail.content, ","));
  }
  return wording;
}

}  // namespace pemo::mail
