/*
 * Checks the functions that put a mail into words: its age, its time of receipt, the minus sign on
 * an id and the text for a mail type. The first three work on plain values; the last looks its
 * texts up in the local strings, so it has a fixture with files and a log.
 */
#include "views/mail/mail_texts.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "platform/files.h"
#include "services/config/local_str.h"

namespace pemo {
namespace {

// Days are counted by date and not by 24 hours: 27 February at 10:00 is less than 72 hours before
// 2 March at 9:30, yet it is 3 days ago.
TEST(MailTexts, TheAgeCountsCalendarDaysAndSpellsOutADateToCome) {
  const DateTime today{2027, 3, 2, 9, 30, 0};
  const std::pair<DateTime, std::string_view> cases[] = {
      {{2027, 3, 2, 0, 0, 1}, "今天"},           {{2027, 3, 1, 23, 59, 59}, "1天前"},
      {{2027, 2, 27, 10, 0, 0}, "3天前"},        {{2026, 3, 2, 9, 30, 0}, "365天前"},
      {{2027, 3, 3, 9, 5, 7}, "2027.3.3 9:5:7"},
  };
  for (const auto& [received, shown] : cases) EXPECT_EQ(mail::ageLabel(received, today), shown);
}

TEST(MailTexts, TheReceiptTimeHasTwoDigitsForTheTimeOfDay) {
  EXPECT_EQ(mail::receiptTime({2027, 2, 3, 7, 5, 0}), "2027.2.3 07:05:00");
}

// The sign counts at either end of the id, and plainId takes off more than one.
TEST(MailTexts, ARefusalIsAnIdWithAMinusSign) {
  EXPECT_TRUE(mail::isNegated("-12"));
  EXPECT_TRUE(mail::isNegated("12-"));
  EXPECT_FALSE(mail::isNegated("12"));
  EXPECT_EQ(mail::plainId("--12"), "12");
}

class TypedMail : public testing::Test {
 protected:
  mail::Wording wordingOf(int type, std::string content) {
    return mail::wordingOf(
        texts, {.email_type = static_cast<unsigned char>(type), .content = std::move(content)});
  }

  Log log;
  Files files{programDir(), testing::TempDir()};
  // Declared after files and log, which it is built from, since members are initialised in the
  // order of declaration.
  LocalStr texts{files, log};
};

TEST_F(TypedMail, ThePiecesOfTheContentFillTheText) {
  const mail::Wording sales = wordingOf(3, "120,,60");
  EXPECT_EQ(sales.title, "每日销量奖励");
  EXPECT_EQ(sales.content, "您的昨日日销量为: 120, 奖励 60, 请尽快领取!");
  // A missing second piece leaves its place empty, so no placeholder reaches the player.
  EXPECT_EQ(wordingOf(6, "2").content, "游戏将于 2 点进行停服维护,预计小时,特此告知.");
  EXPECT_EQ(wordingOf(4, "").content->find("%s"), std::string::npos);
}

TEST_F(TypedMail, AnotherTypeHasNoTextOfItsOwn) {
  const mail::Wording unknown = wordingOf(9, "1,2");
  EXPECT_EQ(unknown.title, "");
  EXPECT_EQ(unknown.content, std::nullopt);
  EXPECT_THAT(log.missingResources(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemo
