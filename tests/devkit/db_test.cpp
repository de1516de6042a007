/*
 * Checks that the client database keeps recent accounts across a save and survives a damaged file,
 * and that Random repeats its sequence. The database works in a temporary directory, and a
 * simulated clock spaces out the logins.
 */
#include "tools/devkit/db.h"

#include <gmock/gmock.h>

#include "tests/support/temp_dir.h"
#include "tools/devkit/random.h"

namespace pemo::devkit {
namespace {

struct DBTest : testing::Test {
  TempDir dir;
  Files files{dir.path(), dir.path()};
  SimulatedClock clock;
  Log log;
  // Built from the members above, so it must be declared after them.
  DB db{files, clock, log};
};

TEST_F(DBTest, KeepsTheFiveNewestAccounts) {
  EXPECT_THROW(db.get(), Error);
  db.setServerID(3);
  // f logs in first and a last, with the clock moved on each time, so f is the oldest of six and
  // is dropped.
  for (const char* uid : {"f", "e", "d", "c", "b", "a"}) {
    clock.advance(1);
    db.setUID(uid);
    db.get()["name"] = uid;
  }
  db.save();

  DB reopened(files, clock, log);
  const DB::Root& root = reopened.getRoot();
  EXPECT_EQ(root.lastLoginUID, "a");
  EXPECT_EQ(root.accounts.size(), 5);
  EXPECT_FALSE(root.accounts.contains("f"));
  EXPECT_EQ(root.accounts.at("e").players.at(3).at("name").asString(), "e");
}

TEST_F(DBTest, ADamagedFileGivesAnEmptyDatabase) {
  ASSERT_TRUE(writeFileAtomically(dir / "userData.dbt", "[1]"));
  EXPECT_TRUE(db.getRoot().accounts.empty());
  EXPECT_THAT(log.history().back(), testing::StartsWith("bad client db file"));
}

TEST(Random, DrawsAFixedSequence) {
  Random random;
  Log log;
  EXPECT_EQ(random.random(1, 6), 2);
  EXPECT_EQ(random.random(6, 1), 4);
  EXPECT_EQ(random.random(1, 6), 2);
  EXPECT_EQ(random.test1(log), 41512);
}

}  // namespace
}  // namespace pemo::devkit
