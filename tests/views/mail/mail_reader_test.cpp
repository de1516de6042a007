/*
 * Checks the screen that shows a single mail. The fixture pushes the reader with a mail of its own
 * making, so no mailbox takes part, and the tests look at its wording, its height, its row of
 * attachments and its button. A mail with something to claim sends a request and closes when the
 * answer names its own id; others are closed with a plain button. A second fixture repeats the
 * layout checks on a 4:3 frame.
 */
#include <set>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/mail.h"
#include "tests/support/world_test.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class MailReader : public WorldTest {
 protected:
  using WorldTest::WorldTest;
  void SetUp() override { toHall(); }

  // Hands the mail over as the screen's argument and settles, so the reader is laid out before it
  // is measured.
  void read(email mail) {
    context().ui.pushOnTopLayer("LayerMailInfo", uiac::ac1, MailArgument{std::move(mail)});
    settle();
  }
  float contentHeight() {
    return driver().find("ScrollView_1")->as<ScrollView>().content().size().height;
  }
};

// The same type and a similar content would be turned into a prepared text if the title were
// empty. With a title, the content "1,2" is shown as it stands.
TEST_F(MailReader, ATitledMailShowsItsOwnWordsWhateverItsType) {
  read({.email_id = "8",
        .email_type = 3,
        .title = "停服补偿",
        .content = "1,2",
        .recv_time = {2027, 2, 3, 7, 5, 0}});
  EXPECT_EQ(text("Text_title_content"), "停服补偿");
  EXPECT_EQ(text("Text_content_lab"), "1,2");
  EXPECT_EQ(text("layer_mail/Text_time"), "2027.2.3 07:05:00");
  EXPECT_FLOAT_EQ(contentHeight(), 223);
  EXPECT_TRUE(isVisible("Button_sure"));
  EXPECT_FALSE(isVisible("Panel_award"));
  tap("Button_sure");
  EXPECT_FALSE(isVisible("layer_mail"));
}

TEST_F(MailReader, ALongTextGetsARowForEveryFortyFiveBytesAndIsNeverCut) {
  read({.title = "长文", .content = std::string(450, ' ') + "."});
  EXPECT_FLOAT_EQ(contentHeight(), 300);
  // Wide letters fill a row with fewer characters, so a height reckoned from the bytes would be
  // too small, and the content has to grow to the height of the label.
  read({.title = "长文", .content = std::string(450, 'W')});
  EXPECT_GE(contentHeight(), driver().find("Text_content_lab")->size().height);
  EXPECT_GT(contentHeight(), 300);
}

TEST_F(MailReader, ATypedMailIsFilledFromItsContent) {
  // The content is split at its commas: 120 and 60 reach the text, and the empty piece between
  // them does not show.
  read({.email_type = 3, .content = "120,,60"});
  EXPECT_EQ(text("Text_title_content"), "每日销量奖励");
  EXPECT_EQ(text("Text_content_lab"), "您的昨日日销量为: 120, 奖励 60, 请尽快领取!");
}

// An attachment with the amount 0 offers nothing to claim, so the reader gives the button that
// merely closes.
TEST_F(MailReader, AnAttachmentWorthNothingIsNoReward) {
  read({.title = "通知", .attachments = {{1, 0}}});
  EXPECT_TRUE(isVisible("Button_sure"));
  EXPECT_FALSE(isVisible("Button_get"));
}

TEST_F(MailReader, AMailIsClaimedOnceAtATimeAndOnlyItsOwnAnswerCloses) {
  server().replaceWithSilence<req_get_email_attachments>();
  read({.email_id = "5", .email_type = 6, .content = "2,3", .attachments = {{1, 700}, {1, 300}}});
  EXPECT_THAT(driver().find("Button_get")->as<Button>().picturePath(),
              testing::HasSubstr("btn_sure"));
  std::vector<std::string> values;
  for (const Node* cell : driver().find("ScrollView_award")->as<ScrollView>().content().children())
    values.push_back(cell->findNode<Label>("Text_7").text());
  EXPECT_THAT(values, testing::ElementsAre("700", "300"));
  tap("Button_get");
  // The claim is unanswered, so the second tap must not send another.
  tap("Button_get");
  EXPECT_EQ(server().received<req_get_email_attachments>().size(), 1);

  // The answer to another mail's claim, made in the box, is not this one's.
  server().push(notify_get_email_attachments{"9"});
  settle();
  EXPECT_EQ(toast(), "");
  EXPECT_TRUE(isVisible("layer_mail"));

  // A claim lost with the line may be made again.
  reconnect();
  tap("Button_get");
  // One claim before the line was lost and one after it make two.
  EXPECT_EQ(server().received<req_get_email_attachments>().size(), 2);
  server().push(notify_get_email_attachments{"5"});
  settle();
  EXPECT_EQ(toast(), "领取成功");
  EXPECT_FALSE(isVisible("layer_mail"));
}

// Brings a node's own box into world coordinates, so nodes under different parents can be
// compared.
Rect worldBox(const Node& node) { return node.toWorld().bounds(node.localBox()); }

/// At 1024 x 768 the design is drawn smallest.
class MailReaderOnFourThree : public MailReader {
 protected:
  MailReaderOnFourThree() : MailReader(WorldOptions{.frame = {1024, 768}}) {}

  const ScrollView& row() { return driver().find("ScrollView_award")->as<ScrollView>(); }
  /// The amounts of the cells that the row shows whole.
  std::set<std::string> wholeInView() {
    // Compares left and right edges alone, because the row scrolls sideways. A cell cut off at
    // either side does not count.
    const Rect view = worldBox(row());
    std::set<std::string> whole;
    for (const Node* cell : row().content().children()) {
      const Rect box = worldBox(*cell);
      if (box.x >= view.x && box.right() <= view.right())
        whole.insert(cell->findNode<Label>("Text_7").text());
    }
    return whole;
  }
};

TEST_F(MailReaderOnFourThree, EveryAttachmentIsReadableAndCanBeScrolledTo) {
  const float pixelsPerUnit = app().stage.viewport().pixelsPerUnit();
  for (const int count : {1, 3, 6, 40}) {
    SCOPED_TRACE(count);
    email mail{.email_id = "5", .title = "礼包"};
    std::set<std::string> amounts;
    for (int i = 1; i <= count; ++i) {
      mail.attachments.push_back({1, i * 100});
      // The amounts differ, from 100 up to count x 100, so each one stands for its cell in the
      // sets below.
      amounts.insert(std::to_string(i * 100));
    }
    read(mail);
    EXPECT_LT(worldBox(row()).right(), worldBox(*driver().find("layer_mail/Button_get")).x)
        << "the row stays clear of the claim button";
    EXPECT_EQ(row().scrollBarThumb().has_value(), count > 3) << "three fit as they are";
    for (const Node* cell : row().content().children()) {
      const auto& amount = cell->findNode<Label>("Text_7");
      // As drawn: after any shrinking to fit, at the scale of the cell and of the screen.
      const float em = amount.textSize().height / TextStyle::kLineHeight;
      // Multiplied by the vertical scale of the label and by the pixels in a unit, the size must
      // reach 12 pixels on the screen.
      EXPECT_GE(em * amount.toWorld().d * pixelsPerUnit, 12) << amount.text();
    }

    // The player drags the row along, a little at a time, and meets every cell whole on the way.
    std::set<std::string> met = wholeInView();
    // Stops as soon as every amount was met, and after count drags at the latest, so a row that
    // does not move fails the check below instead of looping for ever.
    for (int drag = 0; drag < count && met != amounts; ++drag) {
      driver().drag("ScrollView_award", {-60, 0});
      step(1);
      // Adds what is in view now; amounts met before stay in the set.
      met.merge(wholeInView());
    }
    EXPECT_EQ(met, amounts);
    // Closes this reader, so the next round's lookups find the new one.
    tap("layer_mail/btn_close");
  }
}

TEST_F(MailReader, ARefusedClaimClosesWithoutAWord) {
  // The refusal carries the mail's own id with a minus sign: the reader closes as for a granted
  // claim, but no toast appears.
  server().replace<req_get_email_attachments>(notify_get_email_attachments{"-5"});
  read({.email_id = "5", .title = "奖励", .attachments = {{1, 700}}});
  tap("Button_get");
  EXPECT_EQ(toast(), "");
  EXPECT_FALSE(isVisible("layer_mail"));
}

}  // namespace
}  // namespace pemo
