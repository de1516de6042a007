/*
 * Drives the head picker by taps against a sandbox server and checks where the marker stands,
 * which request goes out and which head the player ends up with. The tests start from the hall and
 * go through openPicker, which empties the server's record of requests, so at(0) means the first
 * request since that opening. A tap on a head moves the marker, and the choice goes out with
 * btn_confirm.
 */
#include "engine/widgets/sprite.h"
#include "protocol/records/role.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class HeadPicker : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void openPicker() {
    open("LayerInfoHead");
    server().forgetReceived();
  }
  /// Whether the marker stands on the slot at `path`.
  bool isMarked(std::string_view path) {
    const Node* marker = driver().find("image_head_select");
    const Vec2 offset = marker->getWorldPos() - driver().find(path)->getWorldPos();
    // Positions may differ by less than one unit on either axis, which absorbs rounding in the
    // layout.
    return marker->isShown() && std::abs(offset.x) < 1 && std::abs(offset.y) < 1;
  }
  bool isMarkerShown() { return driver().find("image_head_select")->isShown(); }
};

TEST_F(HeadPicker, MarksTheHeadAndSendsTheOneTouchedLast) {
  openPicker();
  EXPECT_TRUE(isMarked("row_1/image_head_101"));
  tap("row_2/image_head_103");
  tap("row_3/image_head_102");
  EXPECT_TRUE(isMarked("row_3/image_head_102"));
  tap("btn_confirm");
  // The slot's number is not the head's: slot 102 of row 3 sends 2002.
  EXPECT_EQ(server().received<req_select_head_icon>().at(0).new_head_icon, "2002");
  EXPECT_FALSE(isVisible("layer_player_info_head"));
  EXPECT_EQ(context().user.getRoleInfo().head_photo, "2002");
}

TEST_F(HeadPicker, ClosingSendsNothing) {
  openPicker();
  tap("row_2/image_head_104");
  tap("btn_close");
  EXPECT_FALSE(isVisible("layer_player_info_head"));
  EXPECT_THAT(server().received<req_select_head_icon>(), IsEmpty());
}

TEST_F(HeadPicker, AHeadOutsideTheSixteenHasNoMarkerAndIsRefusedWithATip) {
  for (const std::string head : {"3005", "../1001", ""}) {
    // The session must hold the odd head before the picker opens, since no slot is tapped and
    // confirming sends that head back unchanged.
    context().user.getUserData().roleInfo.head_photo = head;
    openPicker();
    EXPECT_FALSE(isMarkerShown()) << head;
    tap("btn_confirm");
    EXPECT_EQ(server().received<req_select_head_icon>().at(0).new_head_icon, head);
    EXPECT_EQ(confirmTip(), "头像修改失败，请重新选择");
    EXPECT_TRUE(isVisible("layer_player_info_head"));
    tap("btn_close");
  }
}

TEST_F(HeadPicker, ARefusalPutsTheMarkerBackOnTheOwnHead) {
  server().replace<req_select_head_icon>(notify_select_head_icon_result{.is_success = 0});
  openPicker();
  // Rows 1 and 2 both have an image_head_101, so the path must name the row. This tap takes the
  // marker off the own head, which gives the refusal something to undo.
  tap("row_2/image_head_101");
  tap("btn_confirm");
  EXPECT_EQ(confirmTip(), "头像修改失败，请重新选择");
  EXPECT_TRUE(isMarked("row_1/image_head_101"));
}

}  // namespace
}  // namespace pemo
