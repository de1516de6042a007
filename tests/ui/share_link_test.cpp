/*
 * Checks that both share links carry the player's full role id, and that no link is given while
 * the share address is empty.
 */
#include "ui/share_link.h"

#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using ShareLinks = WorldTest;

TEST_F(ShareLinks, CarryTheWholeRoleIdAndNeedAShareAddress) {
  toLogin();
  toHall();
  Settings& settings = context().settings;
  settings.SHARE_URL.clear();
  EXPECT_EQ(Share::flagLink(context()), std::nullopt);
  EXPECT_EQ(Share::uidLink(context()), std::nullopt);

  settings.SHARE_URL = "https://share.example";
  const std::string id = std::to_string(context().user.getRoleID());
  // One link puts "/?" after the address and the other only "?", so the address is set without a
  // closing slash.
  EXPECT_EQ(Share::flagLink(context()), "https://share.example/?flag_id=" + id + "&flag_type=1");
  EXPECT_EQ(Share::uidLink(context()), "https://share.example?uid=" + id);
}

}  // namespace
}  // namespace pemo
