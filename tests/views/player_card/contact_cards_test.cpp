/*
 * Checks the two screens that show another player's contacts, the player card and the shop agent.
 * A test pushes a screen with a player record as its argument, then compares the texts and
 * pictures, or presses the copy buttons and reads the phone's clipboard. Both screens must treat
 * the word "undefined" as an empty field.
 */
#include "engine/widgets/sprite.h"
#include "tests/support/world_test.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class ContactCards : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // Pushes the screen directly with the given record, so no server answer is needed to fill it.
  void show(std::string_view screen, const PlayerCardArgument& player) {
    context().ui.pushLayer(screen, uiac::ac1, player);
    settle();
  }
  std::string picture(std::string_view path) {
    return driver().find(path)->as<Sprite>().picturePath();
  }
};

// The first record holds extreme or malformed values: the largest 64-bit id, the smallest 32-bit
// amount, and an icon "2003x" that is no number and falls back to head 1001. The four characters
// of the official title in the nickname become four asterisks, and the QQ field keeps its digits
// alone.
TEST_F(ContactCards, ThePlayerCardShowsTheRecordAsThePlayerMeantIt) {
  show("LayerPlayerOtherInfo", {.role_id = 18'446'744'073'709'551'615u,
                                .head_icon = "2003x",
                                .nickname = "官方客服小美",
                                .money = INT32_MIN,
                                .signature = "undefined",
                                .weixin_id = "undefined",
                                .qq = "QQ: 123-456 78"});
  EXPECT_EQ(text("show_nickname"), "****小美");
  EXPECT_EQ(text("text_id"), "18446744073709551615");
  EXPECT_EQ(text("show_sign"), "");
  EXPECT_EQ(text("text_take_enter"), "-2147483648");
  EXPECT_EQ(text("show_weixin"), "");
  EXPECT_EQ(text("show_qq"), "12345678");
  EXPECT_EQ(picture("image_head_bg/Image_head"), "res/hall/player_info/head/head_1001.png");
  EXPECT_EQ(picture("Image_xingbie"), "res/hall/player_info/woman.png");
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_other"));

  // A clean icon number selects its own picture, and an ordinary signature is shown unchanged.
  show("LayerPlayerOtherInfo", {.head_icon = "2003", .signature = "打到你服", .sex = sex::man});
  EXPECT_EQ(picture("image_head_bg/Image_head"), "res/hall/player_info/head/head_2003.png");
  EXPECT_EQ(picture("Image_xingbie"), "res/hall/player_info/man.png");
  EXPECT_EQ(text("show_sign"), "打到你服");
}

TEST_F(ContactCards, CopyingAFieldSaysWhetherThereWasAnythingToCopy) {
  struct Case {
    std::string weixin, qq;
    std::string weixinToast, qqToast, copiedQq;
  };
  // A QQ field counts as valid if digits remain once the rest is removed: "qq:36912" gives 36912,
  // while "no digits" gives nothing.
  const Case cases[] = {
      {"lucky_star", "qq:36912", "微信复制成功", "QQ复制成功", "36912"},
      {"undefined", "undefined", "无效微信", "无效QQ", ""},
      {"", "no digits", "无效微信", "无效QQ", ""},
  };
  for (const char* screen : {"LayerPlayerOtherInfo", "LayerShopAgent"}) {
    for (const Case& c : cases) {
      show(screen, {.nickname = "幸运星", .weixin_id = c.weixin, .qq = c.qq});
      // A known text beforehand shows that a failed copy empties the clipboard rather than leaving
      // it untouched.
      phone.answers.clipboard = "before";
      tap("Button_weixin");
      EXPECT_EQ(toast(), c.weixinToast) << screen << " " << c.weixin;
      EXPECT_EQ(phone.answers.clipboard, c.weixinToast == "无效微信" ? "" : c.weixin);
      tap("Button_qq");
      EXPECT_EQ(toast(), c.qqToast) << screen << " " << c.qq;
      EXPECT_EQ(phone.answers.clipboard, c.copiedQq);
      tap("btn_close");
      step(2);  // Until the toasts have gone.
    }
  }
}

}  // namespace
}  // namespace pemo
