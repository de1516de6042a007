/*
 * Tests how the client fetches its online configuration and turns it into settings. serve puts a
 * document on the fake mirror, and load runs a loader to its end and tells which URLs it asked,
 * while accepted documents go into settings and into the store as a cache. Both outlive a single
 * load, so later loads in a test start from what earlier ones left: the last URL that answered,
 * the cached document and the current notice.
 */
#include "base/clock.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "services/config/remote_config_loader.h"
#include "tests/support/fake_mirror.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

using testing::ElementsAre;

class RemoteConfigTest : public testing::Test {
 protected:
  // One-character URLs let load write the order of requests as a string such as "231231".
  RemoteConfigTest() { settings.configUrls = {"1", "2", "3"}; }

  /// The packaged document with some keys changed; a null value drops its key.
  std::string document(const Json::Object& changes) const {
    Json changed = files.readJson("res/config_online.json");
    for (const auto& [key, value] : changes) changed.set(key, value);
    Json::Object members = changed.members();
    // Dropping null members lets a test ask for a missing key by giving it an empty value.
    std::erase_if(members, [](const auto& member) { return member.second.isNull(); });
    return Json(members).dump();
  }

  void serve(std::string_view url, std::string text) {
    // The loader adds the time to the URL. The simulated clock stands still meanwhile, so the
    // address served here matches the one asked for.
    http.contents[fmt::format("{}?{}", url, clock.now())] = std::move(text);
  }

  /// Gives the URLs that were asked, in order.
  std::string load(std::vector<std::string> dedicated = {}) {
    http.requests.clear();
    RemoteConfigLoader loader(settings, files, store, http, clock);
    // The dedicated hosts are handed over when the configuration is applied. The loader has to
    // live until the mirror is idle, since its replies come during polling.
    loader.load([&](const RemoteConfig& config) { config.apply(settings, store, dedicated); });
    while (http.busy()) http.poll();
    std::string order;
    for (const std::string& url : http.requests) order += url.front();
    return order;
  }

  TempDir dir;
  Log log;
  SimulatedClock clock;
  FakeMirror http;
  Files files{programDir(), dir.path()};
  KeyValueStore store{dir / "store", log};
  Settings settings{Profile::android};
};

TEST_F(RemoteConfigTest, AsksEachUrlTwiceFromTheOneThatAnsweredLast) {
  // The stored index counts from 1, and values out of range still lead to a URL: 6 starts at the
  // third and -4 at the first. From there the list is gone round twice.
  for (const auto& [index, order] : {std::pair{2, "231231"}, {6, "312312"}, {-4, "123123"}}) {
    store.setInteger("index_", index);
    EXPECT_EQ(load(), order);
  }
  // The third URL answers, which ends the search at "123" and is remembered, so the next load asks
  // it alone.
  serve("3", document({}));
  EXPECT_EQ(load(), "123");
  EXPECT_EQ(load(), "3");
  settings.configUrls.clear();
  EXPECT_EQ(load(), "");
}

TEST_F(RemoteConfigTest, AnUnusableReplyIsAFailedUrlAndIsNotCached) {
  const std::string good = document({{"GAME_SER_PORT", 1234}});
  // Puts a good document in the cache under a port that the test can recognise. The settings must
  // take it from there when every URL fails.
  store.setString("gameConfig", good);
  // Some replies are no JSON object, others have an empty list or a port above 65535; the loop
  // below adds documents that lack one required key each.
  std::vector<std::string> replies{"",
                                   "<html>",
                                   "[]",
                                   document({{"GAME_IP_LIST", Json::Array{}}}),
                                   document({{"HOT_UPDATE_URLS", Json::Array{}}}),
                                   document({{"GAME_SER_PORT", 70000}})};
  for (const char* key : {"GAME_SER_PORT", "GAME_HTTP_PORT", "GAME_IP_LIST", "HOT_UPDATE_URLS",
                          "baimingdan", "appVersion_android"}) {
    replies.push_back(document({{key, {}}}));
  }
  for (const std::string& reply : replies) {
    serve("1", reply);
    // A bad reply counts like no reply: the other URLs are asked, and the first gets its second
    // turn.
    EXPECT_EQ(load(), "123123") << reply;
    EXPECT_EQ(store.getString("gameConfig"), good);
    EXPECT_EQ(settings.GAME_SER_PORT, 1234);
  }
}

TEST_F(RemoteConfigTest, BecomesTheSettings) {
  std::string text = document({{"GAME_IP_LIST", Json::Array{"x", "y"}},
                               {"GAME_HTTP_PORT", "81"},
                               {"GET_IP_LIST", {}},
                               {"AGENT_IP", ""},
                               {"GameKey", "key"},
                               {"isShowMaintenance", 0},
                               {"maintenanceNotice", R"(a\/b)"},
                               {"downloadURL", "@"}});
  // The address is spliced into the finished text to keep its escaped slashes just as written. The
  // search takes the first @, so none may come before the placeholder.
  serve("1", text.replace(text.find('@'), 1, R"(http:\/\/get\/)"));
  load({"a", "b", "c"});
  // The dedicated hosts go in front one at a time, so the last one given comes first and becomes
  // the host in use.
  EXPECT_THAT(settings.GAME_IP_LIST, ElementsAre("c", "b", "a", "x", "y"));
  EXPECT_EQ(settings.GAME_SER_HOST, "c");
  // The port arrives as a string here and is accepted like a number.
  EXPECT_EQ(settings.GAME_HTTP_URL, "http://c:81/");
  EXPECT_EQ(settings.AGENT_IP, "http://c:81/");
  EXPECT_TRUE(settings.GET_IP_LIST.empty());
  EXPECT_EQ(store.getString("GameKey"), "key");
  EXPECT_THAT(store.getString("gameConfig"), testing::HasSubstr("http://get/"));

  serve("1", document({{"isShowMaintenance", false}, {"maintenanceNotice", "other"}}));
  load();
  // The flag is false this time, so the new notice is ignored and the old one stays, its backslash
  // included.
  EXPECT_EQ(settings.MAINTENANCE_NOTICE, R"(a\/b)");
}

TEST_F(RemoteConfigTest, ARaisedMaintenanceFlagReplacesTheNoticeEvenByNone) {
  // Pairs a flag and a notice with what the settings should hold afterwards. A missing, null or
  // false flag keeps the old notice. Other values, even 0 or "no", count as raised and replace it,
  // and a notice that is not a string then leaves none.
  const struct {
    const char *flag, *notice;  ///< As they stand in the document; null for a missing key.
    std::optional<std::string> held;
  } cases[] = {
      {nullptr, R"("new")", "old"},  {"null", R"("new")", "old"},
      {"false", R"("new")", "old"},  {"0", R"("new")", "new"},
      {"true", R"("")", ""},         {"true", nullptr, std::nullopt},
      {"\"no\"", "7", std::nullopt}, {"true", "null", std::nullopt},
  };
  for (const auto& [flag, notice, held] : cases) {
    std::string text = document({{"isShowMaintenance", {}}, {"maintenanceNotice", {}}});
    // Members are inserted as raw text right after the opening brace, because document would drop
    // a null instead of writing it.
    if (flag) text.insert(1, fmt::format(R"("isShowMaintenance":{},)", flag));
    if (notice) text.insert(1, fmt::format(R"("maintenanceNotice":{},)", notice));
    // Set anew for each case, since settings would otherwise carry the notice of the case before.
    settings.MAINTENANCE_NOTICE = "old";
    serve("1", text);
    load();
    EXPECT_EQ(settings.MAINTENANCE_NOTICE, held) << text;
  }
}

}  // namespace
}  // namespace pemo
