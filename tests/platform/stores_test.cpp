#include "base/log.h"
#include "platform/credential_store.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

class Stores : public testing::Test {
 protected:
  TempDir dir;
  Log log;
  fs::path file = dir / "store.db";
};

TEST_F(Stores, ValuesAreOnDiskAsSoonAsTheyAreSet) {
  const std::string awkward("'; DROP TABLE entries; \0\xff", 25);
  KeyValueStore first(file, log);
  first.setString(awkward, awkward);
  first.setString("empty", {});
  first.setInteger("number", 1);
  first.setInteger("number", -5'000'000'000);

  const KeyValueStore second(file, log);
  EXPECT_EQ(second.getString(awkward), awkward);
  EXPECT_EQ(second.getString("empty", "fallback"), "");
  EXPECT_EQ(second.getString("absent", "fallback"), "fallback");
  EXPECT_EQ(second.getInteger("number"), -5'000'000'000);
  EXPECT_EQ(second.getInteger(awkward, -1), -1);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(Stores, ADamagedDatabaseCountsAsEmptyAndWorksAgain) {
  for (const std::size_t intact : {0, 200, 4096}) {
    KeyValueStore(file, log).setInteger("old", 1);
    std::string bytes = *readFile(file);
    std::fill(bytes.begin() + intact, bytes.end(), 'x');
    ASSERT_TRUE(writeFileAtomically(file, bytes));

    KeyValueStore(file, log).setInteger("new", 2);
    EXPECT_EQ(KeyValueStore(file, log).getInteger("old"), 0);
    EXPECT_EQ(KeyValueStore(file, log).getInteger("new"), 2);
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(Stores, WithoutAFileValuesLastForTheRun) {
  ASSERT_TRUE(writeFileAtomically(file, "not a directory"));
  KeyValueStore store(file / "store.db", log);
  store.setInteger("number", 7);
  EXPECT_EQ(store.getInteger("number"), 7);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(Stores, CredentialsAreSealedInOwnerOnlyFiles) {
  ASSERT_TRUE(CredentialStore(dir / "vault").set("../user", "hunter22"));
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none);
    EXPECT_THAT(readFile(entry).value_or(""), testing::Not(testing::HasSubstr("hunter22")));
  }
  CredentialStore store(dir / "vault");
  EXPECT_EQ(store.get("../user"), "hunter22");
  store.remove("../user");
  EXPECT_FALSE(store.get("../user"));
}

TEST_F(Stores, ALostKeyLosesOnlyTheOldCredentials) {
  CredentialStore store(dir.path());
  ASSERT_TRUE(store.set("old", "1"));
  ASSERT_TRUE(writeFileAtomically(dir / "key", "short"));
  ASSERT_TRUE(store.set("new", "2"));
  EXPECT_FALSE(store.get("old"));
  EXPECT_EQ(store.get("new"), "2");
}

}  // namespace
}  // namespace pemo
