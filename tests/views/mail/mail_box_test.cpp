/*
 * Checks the mailbox screen against a sandbox server: ticking, deleting, claiming and reading
 * mails. Mails are delivered to the account, reach the session record and are listed in two tabs,
 * rewards under one and notices under the other. Deleting a notice and claiming a reward send the
 * same request, and the server answers with the mail's id, or with the id and a minus sign for a
 * refusal. Several tests hold these answers back to see what the box, the reader and the running
 * total do in between.
 */
#include <set>

#include "engine/widgets/check_box.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/mail.h"
#include "sandbox/features/mail.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

email notice(std::string title) { return {.title = std::move(title), .content = "公告"}; }
email reward(std::string title, std::int64_t coins) {
  return {.title = std::move(title), .content = "奖励", .attachments = {{1, coins}}};
}

/// The ready account with a box of its own making. The sandbox numbers the mails from 1.
class MailBox : public WorldTest {
 protected:
  // The saved box is replaced before toHall, so the player enters with no mails and the first one
  // delivered gets the id "1".
  void SetUp() override {
    sandbox.accounts.ready().saved.set(
        "mail", Json::parse(R"({"next": 1, "mails": [], "read": []})", "empty box"));
    toHall();
  }

  // Settles after the deliveries, so the mails have reached the client before the test goes on.
  void give(std::initializer_list<email> mails) {
    for (const email& mail : mails) sandbox.feature<sandbox::Mailbox>().deliver(account(), mail);
    settle();
  }

  void openBox() {
    open("LayerMailMain");
    settle();
  }

  bool ticked(std::string_view path) { return driver().find(path)->as<CheckBox>().isSelected(); }
  // Lists the ids in the order the server received them. Deletions appear here too, as they use
  // the same request, and the list grows until forgetReceived is called.
  std::vector<std::string> claimed() {
    std::vector<std::string> ids;
    for (const auto& request : server().received<req_get_email_attachments>())
      ids.push_back(request.email_id);
    return ids;
  }
  // Gives the live record, so a test can change the mails as well as read them.
  SessionRecord& session() { return context().user.getUserData(); }
};

// Each button is pressed with nothing to act on, with "select all" both before and after a
// deletion, and no request may leave.
TEST_F(MailBox, AnEmptyBoxSaysSoAndSendsNothing) {
  openBox();
  EXPECT_TRUE(isVisible("panel_text"));
  EXPECT_FALSE(isVisible("red_0"));
  tap("btn_deleted");
  tap("cb_selectedall");
  tap("btn_deleted");
  tap("Button_xitong");
  tap("btn_get");
  EXPECT_THAT(claimed(), IsEmpty());
}

TEST_F(MailBox, DeletingTakesOnlyTheNoticesThatAreTicked) {
  give({notice("一"), notice("二"), notice("三"), reward("奖", 100)});
  openBox();
  EXPECT_TRUE(isVisible("red_0"));
  EXPECT_FALSE(isVisible("mail_4"));
  tap("mail_1/cb_select");
  tap("mail_2/cb_select");
  // The second tap takes the tick off again, so mail 2 must survive the first deletion.
  tap("mail_2/cb_select");
  EXPECT_FALSE(isVisible("layer_mail")) << "a tick opens nothing";

  // The server drops a ticked mail: it leaves the selection with its cell.
  server().replace<req_read_email>(notify_read_email{"-3"});
  tap("mail_3/cb_select");
  tap("mail_3");
  EXPECT_FALSE(isVisible("layer_mail"));
  EXPECT_FALSE(isVisible("mail_3"));
  EXPECT_TRUE(ticked("mail_1/cb_select"));
  EXPECT_FALSE(ticked("mail_2/cb_select"));
  tap("btn_deleted");
  EXPECT_THAT(claimed(), ElementsAre("1"));

  tap("cb_selectedall");
  EXPECT_TRUE(ticked("mail_2/cb_select"));
  tap("btn_deleted");
  // The list still holds "1" from the first deletion; this press added "2" alone.
  EXPECT_THAT(claimed(), ElementsAre("1", "2"));
  EXPECT_TRUE(ticked("cb_selectedall"));
  ASSERT_THAT(session().emails, testing::SizeIs(1));
  EXPECT_EQ(session().emails[0].email_id, "4") << "a reward is not deleted";
}

TEST_F(MailBox, ClaimingAllAddsUpTheAnswersToThatPressAlone) {
  give({reward("一", 100), reward("二", 200), notice("公告"), reward("三", 300), notice("通知")});
  openBox();
  server().forgetReceived();
  tap("Button_xitong");
  tap("btn_get");
  // The claims go out from the newest mail to the oldest and pass over the notices 3 and 5. The
  // total is 100 + 200 + 300 = 600.
  EXPECT_THAT(claimed(), ElementsAre("4", "2", "1"));
  EXPECT_EQ(confirmTip(), "您总共领取了600金币！");
  EXPECT_FALSE(isVisible("red_0"));

  // A mail that comes in the meantime, and one that the server refuses, change nothing.
  give({reward("四", 50), reward("五", 70)});
  tap("btn_back");
  openBox();
  tap("Button_xitong");
  // Every claim now gets the answer "-6". The new rewards are mails 6 and 7, so 6 is taken away,
  // while 7 never gets an answer of its own and stays beside the two notices: three mails, and no
  // total.
  server().replace<req_get_email_attachments>(notify_get_email_attachments{"-6"});
  tap("btn_get");
  EXPECT_EQ(tip(), "");
  EXPECT_THAT(session().emails, testing::SizeIs(3)) << "a refusal still takes the mail away";
}

TEST_F(MailBox, EachPressOfClaimAllHasATotalOfItsOwn) {
  give({reward("一", 100), notice("公告"), reward("二", 200)});
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  EXPECT_EQ(confirmTip(), "您总共领取了300金币！");

  // A mail that comes while the box is open shows once the box next changes.
  give({reward("三", 50)});
  tap("Button_game");
  tap("mail_2/cb_select");
  // Deleting the notice changes the box, and the list built then includes the mail of 50.
  tap("btn_deleted");
  EXPECT_EQ(tip(), "");
  tap("Button_xitong");
  tap("btn_get");
  // 50 and not 350: the sum of the earlier press was closed when its total was shown.
  EXPECT_EQ(confirmTip(), "您总共领取了50金币！");
}

TEST_F(MailBox, APressWhileClaimsAreUnansweredClaimsOnlyWhatIsNewAndAddsToTheirTotal) {
  give({reward("一", 100), reward("二", 200), reward("三", 300)});
  // Keeps the connection and the id of each claim, so the test chooses when and in which order to
  // answer.
  std::vector<std::pair<sandbox::Connection*, std::string>> held;
  server().replace<req_get_email_attachments>(
      [&](sandbox::Connection& client, const req_get_email_attachments& request) {
        held.emplace_back(&client, request.email_id);
      });
  // Uses at, so an index beyond the claims held throws instead of reading past the end.
  const auto answer = [&](std::size_t index) {
    held.at(index).first->send(notify_get_email_attachments{held.at(index).second});
    settle();
  };
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  ASSERT_EQ(held.size(), 3);
  give({reward("四", 50)});
  tap("btn_get");
  EXPECT_EQ(held.size(), 3) << "a mail whose claim is awaited is not claimed again";

  // The first answer rebuilds the list, and with it comes the mail that arrived meanwhile.
  answer(0);
  tap("btn_get");
  ASSERT_EQ(held.size(), 4);
  EXPECT_EQ(held[3].second, "4");
  answer(1);
  answer(2);
  // Three claims are answered, but the fourth joined the same total and is still open, so nothing
  // is announced yet.
  EXPECT_EQ(tip(), "");
  answer(3);
  // 100 + 200 + 300 from the first press and 50 from the later one make 650.
  EXPECT_EQ(confirmTip(), "您总共领取了650金币！");
}

TEST_F(MailBox, AClaimLostWithTheLineIsMadeAgain) {
  give({reward("一", 100), reward("二", 200)});
  // The handler captures this flag by reference, so setting it later makes the same handler start
  // to answer.
  bool answers = false;
  server().replace<req_get_email_attachments>(
      [&](sandbox::Connection& client, const req_get_email_attachments& request) {
        if (answers) client.send(notify_get_email_attachments{request.email_id});
      });
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  // A lost connection ends the wait for the old claims. If they still counted as awaited, the next
  // press would send nothing and the rewards could not be claimed.
  reconnect();
  answers = true;
  tap("btn_get");
  EXPECT_THAT(claimed(), ElementsAre("2", "1", "2", "1"));
  EXPECT_EQ(confirmTip(), "您总共领取了300金币！");
}

/// What the player presses while the claims are unanswered, in the box and in the reader.
struct Presses {
  std::string_view order;
  std::vector<std::string_view> taps;
};
// GoogleTest finds this by its name and argument types and prints the parameter as its order,
// instead of as raw bytes.
void PrintTo(const Presses& presses, std::ostream* out) { *out << presses.order; }

// Takes the mailbox fixture and adds the parameter, so the same test runs for each order of
// presses.
class MailClaimedInBothScreens : public MailBox, public testing::WithParamInterface<Presses> {};

TEST_P(MailClaimedInBothScreens, IsClaimedOnceAndNoRefusalClosesTheReader) {
  give({reward("一", 100), reward("二", 200), reward("三", 300), notice("通知")});
  std::vector<std::pair<sandbox::Connection*, std::string>> held;
  server().replace<req_get_email_attachments>(
      [&](sandbox::Connection& client, const req_get_email_attachments& request) {
        held.emplace_back(&client, request.email_id);
      });
  openBox();
  server().forgetReceived();
  tap("Button_xitong");
  for (const std::string_view path : GetParam().taps) tap(path);
  // Three rewards make three claims, although mail 1 was pressed in both the box and the reader.
  EXPECT_THAT(claimed(), testing::UnorderedElementsAre("1", "2", "3"));

  // The player reads a notice as the answers come. The server refuses a repeated claim.
  tap("Button_game");
  tap("mail_4");
  std::set<std::string> answered;
  // insert reports whether the id is new: the first claim of an id is granted, and a repeated one
  // would be refused with a minus sign.
  for (const auto& [client, id] : held)
    client->send(notify_get_email_attachments{answered.insert(id).second ? id : "-" + id});
  settle();
  EXPECT_EQ(confirmTip(), "您总共领取了600金币！");
  // The open reader shows another mail, so the answers to the rewards must leave it alone.
  ASSERT_TRUE(isVisible("layer_mail"));
  EXPECT_EQ(text("layer_mail/Text_title_content"), "通知");
  EXPECT_THAT(session().emails, testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(
    , MailClaimedInBothScreens,
    testing::Values(Presses{"BoxThenReader",
                            {"btn_get", "mail_1", "layer_mail/Button_get", "layer_mail/btn_close"}},
                    Presses{
                        "ReaderThenBox",
                        {"mail_1", "layer_mail/Button_get", "layer_mail/btn_close", "btn_get"}}),
    [](const testing::TestParamInfo<Presses>& info) { return std::string(info.param.order); });

TEST_F(MailBox, AReaderThatAsksForAMailTheBoxClaimsClosesAtItsAnswer) {
  give({reward("一", 100), reward("二", 200)});
  server().replaceWithSilence<req_get_email_attachments>();
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  tap("mail_1");
  tap("layer_mail/Button_get");
  // The reader sends no third claim, as the box already waits for mail 1. It has to listen for the
  // answer to the box's claim instead.
  EXPECT_EQ(claimed().size(), 2);
  server().push(notify_get_email_attachments{"2"});
  settle();
  EXPECT_TRUE(isVisible("layer_mail"));
  server().push(notify_get_email_attachments{"1"});
  settle();
  EXPECT_EQ(toast(), "领取成功");
  EXPECT_FALSE(isVisible("layer_mail"));
  EXPECT_EQ(confirmTip(), "您总共领取了300金币！");
}

TEST_F(MailBox, AMailAnsweredAfterTheBoxClosedIsGoneWhenItOpensAgain) {
  give({reward("一", 100), reward("二", 200)});
  server().replaceWithSilence<req_get_email_attachments>();
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  tap("btn_back");
  settle();
  // With the box closed, the session itself has to drop the mails, both the granted one and the
  // refused one. Otherwise they would be listed again at the next opening.
  server().push(notify_get_email_attachments{"1"});
  server().push(notify_get_email_attachments{"-2"});
  settle();
  EXPECT_THAT(session().emails, IsEmpty());
  openBox();
  tap("Button_xitong");
  EXPECT_FALSE(isVisible("mail_1"));
  server().forgetReceived();
  tap("btn_get");
  EXPECT_THAT(claimed(), IsEmpty());
}

TEST_F(MailBox, TheTotalIsExactBeyondSixtyFourBits) {
  email huge = reward("巨奖", INT64_MAX);
  // Twice 9223372036854775807 is 18446744073709551614, which a signed 64-bit sum cannot hold.
  huge.attachments.push_back({1, INT64_MAX});
  give({huge});
  server().replace<req_get_email_attachments>(notify_get_email_attachments{"1"});
  openBox();
  tap("Button_xitong");
  tap("btn_get");
  EXPECT_EQ(confirmTip(), "您总共领取了18446744073709551614金币！");
}

// Puts the mails straight into the session and numbers them from 1 to 1000. Nothing is scrolled,
// so selecting all must also cover mails whose cells have not been made yet.
TEST_F(MailBox, AHugeListFillsAsItScrolls) {
  session().emails.assign(1000, notice("公告"));
  for (std::size_t i = 0; i < session().emails.size(); ++i)
    session().emails[i].email_id = std::to_string(i + 1);
  openBox();
  EXPECT_TRUE(isVisible("mail_1"));
  EXPECT_FALSE(isVisible("panel_text"));
  tap("cb_selectedall");
  tap("btn_deleted");
  EXPECT_EQ(claimed().size(), 1000);
}

TEST_F(MailBox, ATapMarksAMailReadOnceAndOpensIt) {
  give({notice("公告"), reward("奖", 100)});
  // Mail 2 counts as read from the start, so opening it later sends no request.
  session().email_readed = {"2"};
  openBox();
  EXPECT_TRUE(isVisible("mail_1/Image_unread"));
  EXPECT_THAT(driver().find("mail_1/Image_mail_icon")->as<Sprite>().picturePath(),
              testing::HasSubstr("youjian-2"));
  tap("mail_1");
  EXPECT_TRUE(isVisible("layer_mail"));
  EXPECT_THAT(session().email_readed, ElementsAre("2", "1"));
  tap("layer_mail/btn_close");
  EXPECT_TRUE(isVisible("mail_1/Image_read"));

  tap("Button_xitong");
  tap("mail_2");
  tap("layer_mail/btn_close");
  // The one request is for mail 1, sent when it was first opened.
  EXPECT_EQ(server().received<req_read_email>().size(), 1);
}

}  // namespace
}  // namespace pemo
