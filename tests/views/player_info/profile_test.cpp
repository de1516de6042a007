/*
 * Plays the player's profile screen from the hall: edits go into its boxes, endEdit finishes them,
 * and btn_close sends what has to be sent and closes the screen, or leaves it open with a tip when
 * the server refuses. Expectations are read from three places: the widgets, the sandbox's record
 * of requests, and the account or session after the answer. AgentProfile repeats the start with an
 * agent's account, whose screen also has two contacts that are fetched from the server after
 * opening. Those tests often hold an answer back to fix the order of fetch, typing and close.
 */
#include "sandbox/features/profile.h"

#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/role.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class Profile : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // The record is emptied after the screen has opened, so sizes and at(0) speak of this visit
  // only. A test that opens the screen twice relies on this.
  void openProfile() {
    open("LayerPlayerInfoMain");
    server().forgetReceived();
  }
  /// Taps the head so that the box being edited lets go of the keyboard.
  void endEdit() { tap("layer_player_info_main/head"); }
  std::string name() { return text("image_name_bg/edit"); }
};

TEST_F(Profile, ShowsTheRoleAndClosesAtOnceWhenNothingChanged) {
  openProfile();
  EXPECT_EQ(name(), "快乐玩家");
  EXPECT_EQ(text("text_take_enter"), "865,2300");
  EXPECT_EQ(text("text_bank_enter"), "2500,0000");
  EXPECT_EQ(text("text_id"), std::to_string(account().role.id));
  EXPECT_FALSE(isVisible("Panel_dailiweixin"));
  EXPECT_TRUE(driver().find("checkBox_man")->as<CheckBox>().isSelected());
  EXPECT_FALSE(driver().find("checkBox_woman")->as<CheckBox>().isSelected());
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_update_sex>(), IsEmpty());
  EXPECT_THAT(server().received<req_update_signature>(), IsEmpty());
}

// The odd value is put into the account and then pushed to the client, so the screen must open
// after settle to see it. Showing the woman's box as selected must not count as a change, or
// closing would overwrite the value on the server.
TEST_F(Profile, ASexThatIsNeitherAMansNorAWomansShowsAsAWomansAndIsNotSent) {
  account().role.sex = sex{0};
  server().connectionOf(account())->sendRoleInfo();
  settle();
  openProfile();
  EXPECT_TRUE(driver().find("checkBox_woman")->as<CheckBox>().isSelected());
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_update_sex>(), IsEmpty());
}

// A wide character counts 2 and a narrow one 1. The name takes 8, so six letters reach 14 and
// stay, while a seventh makes 15 and undoes the whole edit instead of cutting it. Three more wide
// characters also make 14, and four make 16.
TEST_F(Profile, ANameLongerThanFourteenNarrowCharactersGoesBackToTheTextBeforeTheEdit) {
  openProfile();
  struct Case {
    std::string typed, shown;
  };
  // The name is four wide characters, 8 of the width of 14.
  for (const auto& [typed, shown] : std::vector<Case>{{"abcdef", "快乐玩家abcdef"},
                                                      {"abcdefg", "快乐玩家"},
                                                      {"一二三四", "快乐玩家"},
                                                      {"一二三", "快乐玩家一二三"},
                                                      {std::string(10'000, 'x'), "快乐玩家"}}) {
    driver().type("image_name_bg/edit", typed);
    EXPECT_EQ(name(), shown) << typed;
    // Puts the name back and ends the edit, so that the next case again starts from a width of 8
    // and has this text to return to.
    driver().find("image_name_bg/edit")->as<EditBox>().setText("快乐玩家");
    endEdit();
  }
}

// A name with a space is dropped on the client: the tip appears, nothing is sent and the screen
// still closes. A forbidden word is no obstacle, because each of its characters becomes a star
// before sending, so 管理员小王 goes out as ***小王 and the session takes that form too.
TEST_F(Profile, ANameIsSentMaskedAndTakenOnlyWithoutSpaces) {
  openProfile();
  fill("image_name_bg/edit", "a b");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(confirmTip(), "昵称中不能含有空格");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_rename>(), IsEmpty());

  openProfile();
  fill("image_name_bg/edit", "管理员小王");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(server().received<req_rename>().at(0).new_name, "***小王");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(context().user.getRoleInfo().nickname, "***小王");
}

TEST_F(Profile, AnEmptyNameKeepsTheOldOne) {
  openProfile();
  fill("image_name_bg/edit", "");
  endEdit();
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_rename>(), IsEmpty());
}

// The two edits are answered separately: the server refuses the name and keeps the signature sent
// along with it. The box then shows the old name again, so the second close finds nothing to send,
// which is why the count stays at one request.
TEST_F(Profile, ARefusedEditShowsItsTipAndTheOldValueAndKeepsTheScreen) {
  openProfile();
  fill("image_name_bg/edit", "狐狸🦊");
  fill("image_sign_bg/edit", "今天也要加油");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(confirmTip(), "昵称修改失败，请换一个昵称");
  EXPECT_TRUE(isVisible("layer_player_info_main"));
  EXPECT_EQ(name(), "快乐玩家");
  EXPECT_EQ(account().role.signature, "今天也要加油");

  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(server().received<req_rename>().size(), 1);
}

// Overlong input is cut here, unlike in the name box, where it is undone. The second fill replaces
// the 60 letters with a text that the server refuses; it arrives without stars, and the box goes
// back to the empty signature it had before.
TEST_F(Profile, TheSignatureIsCutAtSixtyCharactersAndSentUnmasked) {
  openProfile();
  fill("image_sign_bg/edit", std::string(10'000, 's'));
  EXPECT_EQ(text("image_sign_bg/edit"), std::string(60, 's'));
  fill("image_sign_bg/edit", "不收代充");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(server().received<req_update_signature>().at(0).new_signature, "不收代充");
  EXPECT_EQ(confirmTip(), "签名修改失败，请修改后再试");
  EXPECT_EQ(text("image_sign_bg/edit"), "");
}

TEST_F(Profile, TheServerRefusesTextsOfStrayBytes) {
  const std::string signature = account().role.signature;
  // The samples are bytes that can't occur in UTF-8, a three-byte character cut short at the end,
  // the same in front of a whole character, and a control byte. They are sent straight through the
  // network service, so the server's own check is what refuses them.
  for (const std::string bad : {"\xff\xfe", "名\xe5\xad", "\xe5\xad名", "a\x01b"}) {
    context().net.sendSyn(req_rename{.new_name = bad});
    context().net.sendSyn(req_update_signature{.new_signature = bad});
    settle();
    EXPECT_EQ(account().role.nickname, "快乐玩家");
    EXPECT_EQ(account().role.signature, signature);
  }
}

TEST_F(Profile, TextsOfStrayBytesFromTheServerAreSentBackOnlyWhenEdited) {
  account().role.nickname = "玩家\xff";
  account().role.signature = "签名\xe5\xad";
  server().connectionOf(account())->sendRoleInfo();
  settle();
  openProfile();
  // Opening a box and leaving it without typing must not count as an edit, even if the box can't
  // show the broken bytes exactly as they came.
  tap("image_name_bg/edit");
  tap("image_sign_bg/edit");
  endEdit();
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_rename>(), IsEmpty());
  EXPECT_THAT(server().received<req_update_signature>(), IsEmpty());

  // A refused edit puts the server's text back, and the screen closes as if untouched.
  sandbox.feature<sandbox::Profile>().refusals = 1;
  // Opening again also empties the record, so the one request counted at the end is the refused
  // edit, and the second close added none.
  openProfile();
  fill("image_sign_bg/edit", "新签名");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(confirmTip(), "签名修改失败，请修改后再试");
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(server().received<req_update_signature>().size(), 1);
  EXPECT_EQ(account().role.signature, "签名\xe5\xad");
}

// Starting from man, the three taps select woman, man and woman, so the visit ends on a real
// change.
TEST_F(Profile, TheSexBoxesActAsAPair) {
  openProfile();
  tap("checkBox_woman");
  tap("checkBox_woman");  // Touching the selected box selects the other one.
  tap("checkBox_woman");
  tap("btn_close");
  EXPECT_EQ(server().received<req_update_sex>().at(0).new_sex, sex::woman);
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_EQ(account().role.sex, sex::woman);
}

TEST_F(Profile, ANewHeadFromTheServerShowsWhileOpen) {
  openProfile();
  // The new head reaches the open screen by a push from the server, without any tap or reopening.
  account().role.head_photo = "2005";
  server().connectionOf(account())->sendRoleInfo();
  settle();
  EXPECT_THAT(driver().find("image_head_bg")->as<Sprite>().picturePath(),
              testing::HasSubstr("head_2005"));
}

// Signs in as the agent instead of running Profile::SetUp, then closes the layers lying over the
// hall one by one, so that openProfile starts from the same place as in the other tests.
class AgentProfile : public Profile {
 protected:
  void SetUp() override {
    signIn(sandbox::Accounts::kAgentName);
    while (context().ui.getCurLayer()->layerName() != "layer_hall_main")
      context().ui.closeLayer(uiac::none);
  }
};

// The box takes only the 7 out of qq7, which makes 800123456 into 8001234567. The WeChat contact
// goes out as well although nobody touched it: once fetched, a contact is sent on closing even if
// it is unchanged.
TEST_F(AgentProfile, SendsBothContactsOnceFetchedAndOnlyDigitsOfTheQq) {
  openProfile();
  EXPECT_TRUE(isVisible("Panel_dailiweixin"));
  EXPECT_EQ(text("image_weixin/edit"), "pemo_agent01");
  EXPECT_EQ(text("image_qq/edit"), "800123456");
  driver().type("image_qq/edit", "qq7");
  EXPECT_EQ(text("image_qq/edit"), "8001234567");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(server().received<req_update_weixin_id>().at(0).new_weixin_id, "pemo_agent01");
  EXPECT_EQ(server().received<req_update_qq>().at(0).new_qq, "8001234567");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
}

TEST_F(AgentProfile, ALateFetchLeavesWhatTheAgentTypedAndAnEarlyCloseSendsNoContact) {
  // Collects the connections that asked instead of answering them, so the test chooses when the
  // fetch completes. The handler holds this vector by reference, so it must live as long as
  // requests can arrive.
  std::vector<sandbox::Connection*> asked;
  server().replace<req_get_weixin_id>(
      [&](sandbox::Connection& client, const req_get_weixin_id&) { asked.push_back(&client); });
  server().replaceWithSilence<req_get_qq>();
  openProfile();
  // Neither contact has arrived yet, so closing must not send the empty boxes as if the agent had
  // cleared them.
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_update_weixin_id>(), IsEmpty());
  EXPECT_THAT(server().received<req_update_qq>(), IsEmpty());

  openProfile();
  fill("image_weixin/edit", "new_agent");
  // The last connection is the one that asked in this second visit. Its answer comes after the
  // typing and must not replace it.
  asked.back()->send(notify_get_weixin_id_result{"pemo_agent01"});
  settle();
  EXPECT_EQ(text("image_weixin/edit"), "new_agent");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(server().received<req_update_weixin_id>().at(0).new_weixin_id, "new_agent");
  EXPECT_EQ(account().saved.get("wechat", ""), "new_agent");
}

TEST_F(AgentProfile, AnOverlongChangeGoesBackToTheFetchThatCameWhileTheBoxWasOpen) {
  std::vector<sandbox::Connection*> asked;
  server().replace<req_get_weixin_id>(
      [&](sandbox::Connection& client, const req_get_weixin_id&) { asked.push_back(&client); });
  openProfile();
  // The box is opened while still empty and filled by the fetch afterwards. Typing then makes 12 +
  // 9 = 21 characters, which is too long, and the text to return to is the fetched one, not the
  // empty one from the moment of the tap.
  tap("image_weixin/edit");
  asked.back()->send(notify_get_weixin_id_result{"pemo_agent01"});
  settle();
  driver().type("image_weixin/edit", "_and_more");
  EXPECT_EQ(text("image_weixin/edit"), "pemo_agent01");
}

// This is an exception to sending fetched contacts unchanged: a text with broken bytes stays on
// the server as it is until the agent types a new one.
TEST_F(AgentProfile, AWechatOfStrayBytesFromTheServerIsSentBackOnlyWhenEdited) {
  account().saved.set("wechat", std::string("微信\xff"));
  openProfile();
  tap("image_weixin/edit");
  endEdit();
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_main"));
  EXPECT_THAT(server().received<req_update_weixin_id>(), IsEmpty());
  EXPECT_EQ(account().saved.get("wechat", ""), "微信\xff");

  openProfile();
  fill("image_weixin/edit", "new_agent");
  endEdit();
  tap("btn_close");
  EXPECT_EQ(server().received<req_update_weixin_id>().at(0).new_weixin_id, "new_agent");
}

// The contacts differ when emptied: an empty QQ replaces the old one, while an empty WeChat is
// left out of the requests.
TEST_F(AgentProfile, AnEmptiedQqIsSentAndAnEmptiedWechatIsNot) {
  openProfile();
  fill("image_qq/edit", "");
  fill("image_weixin/edit", "");
  endEdit();
  tap("btn_close");
  EXPECT_THAT(server().received<req_update_weixin_id>(), IsEmpty());
  EXPECT_EQ(server().received<req_update_qq>().at(0).new_qq, "");
}

}  // namespace
}  // namespace pemo
