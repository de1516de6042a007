/*
 * Tests the updater against a fake mirror and a folder on the real disk, above all for what the
 * app sees after a failure. An Installation joins an app folder, a data folder and a mirror:
 * updateTo publishes a version, restarts the updater and runs it to rest, and seen reads back the
 * version and files for comparison. Network and disk operations draw on one count, so a fault can
 * be set on one of them by its number. Raising that number until no fault strikes leads a test
 * through a whole update, one operation at a time.
 */
#include "platform/update/asset_updater.h"

#include <atomic>

#include "base/clock.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/update/disk.h"
#include "tests/support/fake_mirror.h"
#include "tests/support/poll_until.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

using enum AssetUpdater::Code;
using testing::AnyOf;
using testing::ElementsAre;

const std::string kMirror = "http://mirror/";
// Between the packages a file stays, changes, comes, goes, or returns to what the app was
// installed with, as res/reverted does in the third.
const Package kFirst{{"res/kept", "kept"}, {"res/changed", "one"}, {"res/reverted", "as packaged"}};
const Package kSecond{{"res/kept", "kept"},
                      {"res/changed", "two"},
                      {"res/reverted", "patched"},
                      {"res/dropped", "for a while"}};
const Package kThird{{"res/kept", "kept"},
                     {"res/changed", "333"},
                     {"res/reverted", "as packaged"},
                     {"res/new/added", "added"},
                     {"res/empty", ""}};

/// Fails the operation of a given number, counting those of the network too.
class FaultyDisk final : public Disk {
 public:
  enum class Fault {
    once,
    kill,  ///< Nothing has any effect from then on.
    full,  ///< Nothing that needs space works from then on.
  };

  // Operation 0 is the next one to come. The count falls by one with each operation, whether or
  // not that one can be hit.
  void arm(Fault fault, int operation) {
    fault_ = fault;
    left_ = operation;
  }
  // This also makes hasStruck false again, so a test must ask for that first.
  void disarm() { left_ = std::numeric_limits<int>::max(); }
  bool hasStruck() const { return left_ < 0; }

  // Armed with 2, the count reads 2, 1 and 0 on three calls, and the third is struck. Later calls
  // read a negative number: once lets them pass, kill fails them all, and full fails those that
  // need space.
  bool strikes(bool needsSpace = false) {
    const int left = left_--;
    if (fault_ == Fault::once) return left == 0;
    return left <= 0 && (fault_ == Fault::kill || needsSpace);
  }

  bool makeFolder(const Path& folder) override {
    return !strikes(!exists(folder)) && Disk::makeFolder(folder);
  }
  bool append(const Path& file, std::string_view bytes) override {
    // Must be read before strikes lowers the count. An append that is the first operation struck
    // leaves half its bytes behind, 5 of 11 for example, as a write that was cut off would. Later
    // ones leave nothing.
    const bool isFirstBlow = left_ == 0;
    if (!strikes(true)) return Disk::append(file, bytes);
    if (isFirstBlow) std::ignore = Disk::append(file, bytes.substr(0, bytes.size() / 2));
    return false;
  }
  bool sync(const Path&) override { return !strikes(true); }
  bool move(const Path& from, const Path& to) override {
    return !strikes() && Disk::move(from, to);
  }
  bool remove(const Path& path) override { return !strikes() && Disk::remove(path); }

 private:
  Fault fault_ = Fault::once;
  std::atomic<int> left_ = std::numeric_limits<int>::max();
};

/// An installed app and its mirror.
struct Installation {
  Installation() {
    // A request needs no space, so it passes on a full disk, but it takes a number from the same
    // count.
    http.fails = [this] { return disk.strikes(); };
    install("1.0.0", kFirst);
  }

  void put(const std::filesystem::path& name, std::string_view content) {
    const auto file = dir / name;
    // A plain Disk keeps this preparation out of the count and away from the faults. The old file
    // is removed first because append would add to it.
    Disk real;
    ASSERT_TRUE(real.makeFolder(file.parent_path()) && real.remove(file) &&
                real.append(file, content));
  }

  void install(std::string_view version, const Package& package) {
    Disk().remove(dir / "app");
    for (const auto& [name, content] : package) put("app/" + name, content);
    put("app/res/project.manifest", manifestOf(version, package));
  }

  void start() {
    // The updater was built on the old files, so it has to go before they are replaced.
    updater.reset();
    files.emplace(dir / "app", dir / "data");
    PackageStore::mountAll(*files, disk);
    updater.emplace(UpdateServices{*files, disk, http, clock, log}, kMirror, "",
                    [this](const AssetUpdater::Event& event) { last = event; });
  }

  /// Polls until the updater rests, and gives what it said last.
  AssetUpdater::Code run() {
    const auto poll = [this] {
      http.poll();
      updater->poll();
    };
    EXPECT_TRUE(pollUntil(poll, [this] { return !http.busy() && !updater->busy(); }));
    // last is not cleared between runs, so a run without an event gives the code of an earlier
    // one.
    return last.code;
  }

  AssetUpdater::Code updateTo(std::string_view version, const Package& package) {
    http.publish(kMirror, version, package);
    start();
    updater->update();
    return run();
  }

  AssetUpdater::Code retry() {
    updater->downloadFailedAssets();
    updater->update();
    // The clock is simulated, so the delay before a repeated download has to be passed by hand.
    clock.advance(60);
    return run();
  }

  /// The version, and every file that the app finds.
  std::pair<std::string, Package> seen() const {
    Package found;
    // Names from all three packages are tried, so a file left over from another version shows up
    // as a difference.
    for (const Package& package : {kFirst, kSecond, kThird}) {
      for (const auto& [name, ignored] : package) {
        if (const auto content = files->read(name)) found[name] = *content;
      }
    }
    return {updater->localVersion(), found};
  }

  TempDir dir;
  Log log;
  SimulatedClock clock;
  FaultyDisk disk;
  FakeMirror http;
  std::optional<Files> files;
  std::optional<AssetUpdater> updater;
  AssetUpdater::Event last{};
};

auto version(std::string number, const Package& package) { return std::pair(number, package); }

class Updater : public testing::Test, public Installation {};

TEST(Manifest, VersionsCompareByTheirNumbers) {
  EXPECT_TRUE(isNewerVersion("1.10", "1.9.9"));
  EXPECT_TRUE(isNewerVersion("1.0.1", "1"));
  EXPECT_FALSE(isNewerVersion("1.0.0", "1"));
  EXPECT_FALSE(isNewerVersion("0.9", "1.0"));
  for (const char* bad : {"", "1.", ".1", "1..2", "v1", "1.-2", "99999999999999999999999"}) {
    EXPECT_FALSE(Manifest::parse(manifestOf(bad, {}))) << bad;
  }
}

TEST(Manifest, RefusesWhatLeavesThePackageOrIsMalformed) {
  ASSERT_TRUE(Manifest::parse(manifestOf("1", {{"a/图 b.png", "x"}})));
  for (const char* path : {"/etc/a", "../a", "a/../../b", "a\\b", "C:a", "", "a/", "a//b", "./a",
                           "project.manifest", "project.manifest/a", "project.manifest.draft"}) {
    EXPECT_FALSE(Manifest::parse(manifestOf("1", {{path, "x"}}))) << path;
  }
  const auto withAsset = [](int size, std::string digest) {
    return fmt::format(R"({{"version":"1","assets":{{"a":{{"size":{},"sha256":"{}"}}}}}})", size,
                       digest);
  };
  // The size and digest do not belong together, yet this parses: only their form is looked at
  // here.
  ASSERT_TRUE(Manifest::parse(withAsset(1, sha256Hex(""))));
  for (const std::string& text :
       {manifestOf("1", {{"a", "x"}, {"a/b", "y"}}), withAsset(-1, sha256Hex("")),
        withAsset(1, "abcd"), manifestOf("1", {}) + std::string(Manifest::kSizeLimit, ' '),
        std::string("[]"), std::string(R"({"version":"1"})")}) {
    EXPECT_FALSE(Manifest::parse(text)) << text.substr(0, 80);
  }
}

TEST_F(Updater, FetchesOnlyChangedFilesAndOnlyFromItsMirror) {
  http.publish(kMirror, "2", kSecond);
  Json manifest = Json::parse(manifestOf("2", kSecond), "manifest");
  manifest.set("packageUrl", "http://elsewhere/");
  manifest.set("note", "passes through");
  http.contents[kMirror + "project.manifest"] = manifest.dump();
  start();
  updater->checkUpdate();
  EXPECT_EQ(run(), newVersionFound);
  // The sizes of the changed files alone: 3 for "two", 7 for "patched" and 11 for "for a while".
  EXPECT_EQ(last.totalSize, 21u);
  EXPECT_EQ(seen(), version("1.0.0", kFirst));

  http.requests.clear();
  updater->update();
  EXPECT_EQ(run(), updateFinished);
  EXPECT_THAT(http.requests, ElementsAre(kMirror + "res/changed", kMirror + "res/dropped",
                                         kMirror + "res/reverted"));
  EXPECT_EQ(seen(), version("2", kSecond));
  const Json cached = files->readJson("project.manifest");
  EXPECT_EQ(cached.get("packageUrl", ""), kMirror);
  EXPECT_EQ(cached.get("note", ""), "passes through");

  EXPECT_EQ(updateTo("1.9", kThird), alreadyUpToDate);
  EXPECT_EQ(seen(), version("2", kSecond));
}

TEST_F(Updater, AManifestAtTheSizeLimitOutlastsARestart) {
  http.publish(kMirror, "2", kSecond);
  Json manifest = Json::parse(manifestOf("2", kSecond), "manifest");
  manifest.set("note", "");
  // The empty note has already paid for its key and quotes, so this fills exactly the bytes that
  // remain.
  manifest.set("note", std::string(Manifest::kSizeLimit - manifest.dump().size(), 'x'));
  http.contents[kMirror + "project.manifest"] = manifest.dump();
  start();
  updater->update();
  ASSERT_EQ(run(), updateFinished);
  start();
  EXPECT_EQ(seen(), version("2", kSecond));
}

TEST_F(Updater, AFileMayBecomeAFolderAndBack) {
  ASSERT_EQ(updateTo("2", {{"res/x", "file"}}), updateFinished);
  ASSERT_EQ(updateTo("3", {{"res/x/y", "below"}}), updateFinished);
  EXPECT_EQ(files->read("res/x/y"), "below");
  ASSERT_EQ(updateTo("4", {{"res/x", "again"}}), updateFinished);
  EXPECT_EQ(files->read("res/x"), "again");
}

TEST_F(Updater, TheHallLeavesTheGamesAlone) {
  // The game in res/game/a has its own manifest, and the hall's res/game/a/x must not hide the
  // game's file. res/game/common has no manifest here, and the hall's file in it is found.
  put("data/update/res/game/a/project.manifest", manifestOf("2", {{"x", "the game's"}}));
  put("data/update/res/game/a/x", "the game's");
  put("data/update/res/game/a/config.txt", "true");
  ASSERT_EQ(updateTo("2", {{"res/game/a/x", "the hall's"}, {"res/game/common/x", "shared"}}),
            updateFinished);
  start();
  EXPECT_EQ(files->read("res/game/a/x"), "the game's");
  EXPECT_EQ(files->read("res/game/common/x"), "shared");
  EXPECT_EQ(files->read("res/game/a/config.txt"), "true");
}

TEST_F(Updater, KeepsVerifiedFilesButNotOnesDamagedSince) {
  http.publish(kMirror, "2", kSecond);
  http.contents[kMirror + "res/changed"] = "TWO";
  start();
  updater->update();
  ASSERT_EQ(run(), updateFailed);

  const Asset dropped{11, sha256Hex("for a while")};
  put(PackageStore(*files, disk, "").stagedFile("res/dropped", dropped), "FOR A WHILE");
  http.requests.clear();
  // The run still fails, although the mirror is now right, because a staged file was damaged with
  // its length kept. The retry mends that without a restart.
  EXPECT_EQ(updateTo("2", kSecond), updateFailed);
  EXPECT_EQ(retry(), updateFinished);
  EXPECT_THAT(http.requests, testing::Not(testing::Contains(kMirror + "res/reverted")));
  EXPECT_EQ(seen(), version("2", kSecond));
}

TEST_F(Updater, PacesItsRetriesAndFollowsAMirrorThatMovesOn) {
  Package many;
  for (int i = 0; i < 200; ++i) many[fmt::format("res/{}", i)] = "x";
  http.contents[kMirror + "project.manifest"] = manifestOf("2", many);
  start();
  updater->update();
  // None of the 200 files is on the mirror. Asking for all of them in each of the 120 rounds would
  // make 24,000 requests, where fewer than 150 are allowed.
  for (int second = 0; second < 120; ++second) {
    run();
    updater->downloadFailedAssets();
    clock.advance(1);
  }
  EXPECT_THAT(http.requests.size(), testing::AllOf(testing::Gt(60u), testing::Lt(150u)));

  http.publish(kMirror, "3", kThird);
  EXPECT_EQ(retry(), updateFinished);
  EXPECT_EQ(seen(), version("3", kThird));
}

TEST(UpdaterStart, DropsDownloadsThatNoLongerFit) {
  // Version 2 did not download res/kept, as it matched the installed one. An app with another
  // res/kept therefore breaks that download, although 2 is newer than 1.5.
  const Package rebuilt{{"res/kept", "rebuilt"}};
  struct Case {
    const char* what;
    std::function<void(Installation&)> happen;
    std::pair<std::string, Package> expected;
  };
  // On an equal version the app's own package wins. A single lost file or an unreadable manifest
  // drops the whole download, not just a part of it.
  const Case cases[]{
      {"nothing", [](auto&) {}, version("2", kSecond)},
      {"a newer app", [](auto& app) { app.install("3", kThird); }, version("3", kThird)},
      {"an app as new", [](auto& app) { app.install("2", kThird); }, version("2", kThird)},
      {"an older app that changes a kept file", [&](auto& app) { app.install("1.5", rebuilt); },
       version("1.5", rebuilt)},
      {"a damaged manifest", [](auto& app) { app.put("data/update/project.manifest", "{\"ver"); },
       version("1.0.0", kFirst)},
      {"a lost file", [](auto& app) { Disk().remove(app.dir / "data/update/res/changed"); },
       version("1.0.0", kFirst)},
  };
  for (const auto& [what, happen, expected] : cases) {
    Installation app;
    ASSERT_EQ(app.updateTo("2", kSecond), updateFinished);
    happen(app);
    app.start();
    EXPECT_EQ(app.seen(), expected) << what;
  }
}

TEST_F(Updater, TellsWhyACheckFailed) {
  disk.arm(FaultyDisk::Fault::full, 0);
  EXPECT_EQ(updateTo("2", kSecond), noLocalManifest);
  disk.disarm();
  http.contents.clear();
  EXPECT_EQ(retry(), manifestDownloadFailed);
  http.contents[kMirror + "project.manifest"] = manifestOf("2", {{"../escape", "x"}});
  EXPECT_EQ(retry(), manifestParseFailed);
  http.contents[kMirror + "project.manifest"].assign(Manifest::kSizeLimit + 1, ' ');
  EXPECT_EQ(retry(), manifestParseFailed);
}

class EachOperationFails : public testing::TestWithParam<FaultyDisk::Fault> {};

TEST_P(EachOperationFails, AndTheNextStartSeesOneWholeVersion) {
  std::set<std::string> outcomes;
  // The loop ends at the first number that the update does not reach, so the number of operations
  // need not be known.
  for (int operation = 0;; ++operation) {
    SCOPED_TRACE(operation);
    Installation app;
    ASSERT_EQ(app.updateTo("2", kSecond), updateFinished);
    app.disk.arm(GetParam(), operation);
    const bool finished = app.updateTo("3", kThird) == updateFinished;
    if (!app.disk.hasStruck()) break;

    // A disk that was killed or failed once works again at the restart, but a full one is still
    // full.
    if (GetParam() != FaultyDisk::Fault::full) app.disk.disarm();
    app.start();
    // An update reported as finished must be seen as version 3. One that was not may show either
    // version, but whole.
    ASSERT_THAT(app.seen(), AnyOf(version(finished ? "3" : "2", finished ? kThird : kSecond),
                                  version("3", kThird)));
    outcomes.insert(app.seen().first);

    app.disk.disarm();
    ASSERT_THAT(app.retry(), AnyOf(updateFinished, alreadyUpToDate));
    ASSERT_EQ(app.seen(), version("3", kThird));
  }
  // Faults must have fallen both before and after the switch to the new version, or the loop
  // proved too little.
  EXPECT_THAT(outcomes, ElementsAre("2", "3"));
}

INSTANTIATE_TEST_SUITE_P(Updater, EachOperationFails,
                         testing::Values(FaultyDisk::Fault::once, FaultyDisk::Fault::kill,
                                         FaultyDisk::Fault::full));

TEST(UpdaterRetry, MendsAnySingleFailureWithoutARestart) {
  for (int operation = 0;; ++operation) {
    SCOPED_TRACE(operation);
    Installation app;
    app.disk.arm(FaultyDisk::Fault::once, operation);
    const auto outcome = app.updateTo("3", kThird);
    if (!app.disk.hasStruck()) break;
    if (outcome != updateFinished) ASSERT_EQ(app.retry(), updateFinished);
    ASSERT_EQ(app.seen(), version("3", kThird));
  }
}

}  // namespace
}  // namespace pemo
