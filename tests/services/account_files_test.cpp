/*
 * Writes account files by hand where UserDataMgr looks for them, then checks what it reads back:
 * nothing from a damaged file, and everything from an old one whose secrets have left the file.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "services/session/user_data_mgr.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

class AccountFiles : public testing::Test {
 protected:
  TempDir directory;
  UserDataMgr accounts{directory.path()};
  const std::filesystem::path file = directory.path() / "USERDATA" / "normal_user";
};

// The last two contents are valid JSON with fields of the wrong type, which also makes the whole
// file count as absent.
TEST_F(AccountFiles, ADamagedOrClearedFileCountsAsAbsent) {
  for (const char* content : {"", "{", "[]", R"({"username": []})", R"({"flag": "false"})"}) {
    ASSERT_TRUE(writeFileAtomically(file, content));
    EXPECT_FALSE(accounts.getUserData(LoginType::normal)) << content;
  }
}

TEST_F(AccountFiles, SecretsOfAnOlderFileMoveOutAtTheNextWrite) {
  ASSERT_TRUE(writeFileAtomically(file, R"({"password": "secret1", "tokenid": "secret2"})"));
  // Storing the account just as it was read is enough to move the secrets. They must still come
  // back below although the file no longer holds them.
  ASSERT_TRUE(accounts.setUserData(LoginType::normal, *accounts.getUserData(LoginType::normal)));
  EXPECT_THAT(*readFile(file), testing::Not(testing::HasSubstr("secret")));
  const SavedAccount account = accounts.getUserData(LoginType::normal).value();
  EXPECT_EQ(account.password, "secret1");
  EXPECT_EQ(account.tokenid, "secret2");
}

}  // namespace
}  // namespace pemo
