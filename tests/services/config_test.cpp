/*
 * Checks the packaged configuration and the code that reads it: settings, game and room tables,
 * system messages, banned words and texts. The tests load the real resources through Files, so
 * they guard the data as much as the code, and a change to a table can fail them. Each test builds
 * its own objects, and nothing is shared but the file access.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/log.h"
#include "platform/files.h"
#include "services/config/local_str.h"
#include "services/config/public_data.h"
#include "services/config/settings.h"
#include "services/config/tables.h"

namespace pemo {
namespace {

struct ConfigTest : testing::Test {
  Files files{programDir(), testing::TempDir()};
};

TEST_F(ConfigTest, AnotherConfigurationKeepsWhatItDoesNotName) {
  Settings settings = Settings::packaged(Profile::android, files);
  // Loading lays the document over the packaged settings: the two named keys change, while the
  // alphabet keeps its 64 different characters.
  settings.load(R"({"version": 9, "url": ["http://a/"]})", "mine");
  EXPECT_THAT(settings.configUrls, testing::ElementsAre("http://a/"));
  EXPECT_EQ(settings.appVersion.text, "9");
  EXPECT_EQ(std::set(settings.base64Alphabet.begin(), settings.base64Alphabet.end()).size(), 64);
  EXPECT_FALSE(settings.flags.GAME_DEBUG);
  EXPECT_THROW(settings.load("[]", "mine"), Error);

  EXPECT_TRUE(AppVersion::from(10).isNewerThan(settings.appVersion));
  EXPECT_FALSE(AppVersion::from(9).isNewerThan(settings.appVersion));
  // Versions do not compare part by part: 1.10 is not newer than 1.9, as with the decimals 1.1 and
  // 1.9. Nor do they compare as plain text, since 10 is newer than 9 above.
  EXPECT_FALSE(AppVersion::from("1.10").isNewerThan(AppVersion::from("1.9")));
}

TEST_F(ConfigTest, EveryGameHasAnExperienceRoomAndThenPaidOnes) {
  const Tables tables(files);
  for (const SubGame& game : SubGameType()) {
    const auto rooms = tables.getSubGameByType(game.gameId);
    ASSERT_GE(rooms.size(), 2) << game.tag;
    // The order of the rooms matters: the experience room is first, and the second has a type_id
    // worked out from the game, such as 131 for gameId 3.
    EXPECT_TRUE(rooms[0]->isExperienceRoom());
    EXPECT_EQ(rooms[1]->type_id, 101 + 10 * game.gameId);
    EXPECT_EQ(findSubGame(game.family, game.subType), getInnerGameTypeBySubGameType(game.gameId));
  }
  // An unknown game or room is answered with null, so callers have to check before they use the
  // result.
  EXPECT_EQ(getInnerGameTypeBySubGameType(24), nullptr);
  EXPECT_EQ(tables.getRoomById(341)->extra1.front(), 7'000'000);
  EXPECT_EQ(tables.getRoomById(1), nullptr);
}

TEST_F(ConfigTest, EverySystemMessageHasAText) {
  const Tables tables(files);
  // Messages are found in two steps, from code to key and from key to text; a key without a text
  // would break the second.
  for (const auto& [code, key] : tables.sys_msg)
    EXPECT_TRUE(tables.sys_msg_tplt.contains(key)) << key;
  EXPECT_EQ(tables.sys_msg.at(1104), "vq_role_banker_password_out_dated");
  EXPECT_TRUE(tables.sys_msg_tplt.at(tables.sys_msg.at(101)).is_error);
}

TEST_F(ConfigTest, BannedWordsAreMaskedByCharacter) {
  const Tables tables(files);
  // An asterisk that the player typed does not count as masking, so the text stays clean.
  EXPECT_TRUE(tables.shield("快乐玩家*").clean);
  const auto [text, clean] = tables.shield("送体验金GM体验金");
  // The mask has one asterisk per character, not per byte: 3 + 2 + 3 = 8 after the first
  // character, which stays.
  EXPECT_EQ(text, "送********");
  EXPECT_FALSE(clean);
}

TEST_F(ConfigTest, TextsAreFilledAndUnknownKeysReported) {
  Log log;
  const LocalStr texts(files, log);
  EXPECT_EQ(texts.get("tips_update_4", 35), "正在更新...(35/100)");
  // Values of several types fill the places in order, and the double 2.0 is written as 2.
  EXPECT_EQ(texts.get("mail_tip_5", "7", 2.0),
            "恭喜您在第7期幸运夺宝中获得当期大奖2金币，请尽快领取!");
  EXPECT_EQ(texts.get("mail_onkey_tip_1"), "您总共领取了金币！");
  // An unknown key gives an empty text instead of an error, and the log keeps it as a missing
  // resource.
  EXPECT_EQ(texts.get("mail_title_type_7"), "");
  EXPECT_EQ(log.missingResources().size(), 1);
}

}  // namespace
}  // namespace pemo
