/*
 * Runs web requests, reply events and downloads against the sandbox's HTTP server. Tests put
 * replies up with serve(), send through the context, and settle before they look at the outcome.
 * The routes' handlers record what arrives under a mutex, and requests() returns a copy of that
 * record, so headers can be compared in order of arrival.
 */
#include <mutex>

#include "platform/files.h"
#include "services/events/msg_event.h"
#include "services/network/file_downloader.h"
#include "services/network/http_queue.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using sandbox::HttpServer;
using testing::ElementsAre;

class Web : public WorldTest, public Tracked {
 protected:
  void SetUp() override { toLogin(); }

  /// Serves `reply` at `path`, and gives its address.
  std::string serve(const std::string& path, HttpServer::Reply reply) {
    sandbox.web.route(path, [this, reply](const HttpServer::Request& request) {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
      return reply;
    });
    return sandbox.web.url(path);
  }

  std::vector<HttpServer::Request> requests() {
    // Settling must come before the lock: a handler needs the mutex to finish, so waiting with it
    // held could stall the very requests being waited for.
    settle();
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::vector<HttpServer::Request> requests_;
};

TEST_F(Web, SendsFormsInOrderAndTheFirstCookieOnlyToItsHost) {
  const std::string first = serve("/a", {.headers = {{"Set-Cookie", "PHPSESSID=one; path=/"}}});
  const std::string second = serve("/b", {.headers = {{"Set-Cookie", "PHPSESSID=two; path=/"}}});
  const WebRequest::Form form{{"name", "a&b=c 中"}};
  context().web.sendGetHttp({first, form});
  context().web.sendPostHttp({second, form});
  context().web.sendGetHttp({first});
  // The same server and path under another host name, so the stored cookie must stay out of this
  // request.
  context().web.sendGetHttp({fmt::format("http://localhost:{}/a", sandbox.web.port())});

  auto seen = requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].params["name"], "a&b=c 中");
  EXPECT_EQ(seen[1].body, "name=a%26b%3Dc%20%E4%B8%AD");
  std::vector<std::string> cookies;
  // Looking up a header that was not sent gives an empty string, which is how a request without a
  // cookie appears below.
  for (auto& request : seen) cookies.push_back(request.headers["cookie"]);
  EXPECT_THAT(cookies, ElementsAre("", "PHPSESSID=one", "PHPSESSID=one", ""));
}

// The redirect lands on /a again under another host name, so two sends leave three recorded
// requests, the last without a cookie.
TEST_F(Web, TheCookieDoesNotFollowARedirectToAnotherHost) {
  const std::string home = serve("/a", {.headers = {{"Set-Cookie", "PHPSESSID=one;"}}});
  const std::string elsewhere = fmt::format("http://localhost:{}/a", sandbox.web.port());
  context().web.sendGetHttp({home});
  context().web.sendGetHttp(
      {serve("/moved", {.status = 302, .headers = {{"Location", elsewhere}}})});

  std::vector<std::string> cookies;
  for (auto& request : requests()) cookies.push_back(request.headers["cookie"]);
  EXPECT_THAT(cookies, ElementsAre("", "PHPSESSID=one", ""));
}

TEST_F(Web, RaisesOnlyTheWebServicesEventsAndGoesOnAfterABadReply) {
  std::vector<std::string> heard;
  context().events.regEvent<event::reset_password>(
      this, "note", [&](const event::reset_password& reply) { heard.push_back(reply.message); });
  // The body carries net_error's own number, which a web reply may not raise; the tip checked
  // below stays empty.
  const std::string posing =
      fmt::format(R"({{"message_id": {}}})", static_cast<int>(EVENT_TAG::net_error));
  context().web.sendGetHttp({serve("/posing", {.body = posing})});
  context().web.sendGetHttp({serve("/garbled", {.body = "{"})});
  context().web.sendPostHttp({serve("/failing", {.status = 500})},
                             [&] { heard.push_back("failed"); });
  context().web.sendGetHttp({serve("/good", {.body = R"({"message_id": 9, "message": "a\/b"})"})});
  settle();
  EXPECT_THAT(heard, ElementsAre("failed", "a/b"));
  EXPECT_EQ(tip(), "");

  // With bLoadingUI the loading UI is up as soon as the request is sent, and confirming the tip
  // after the failure ends the app.
  context().web.sendGetHttp({.url = sandbox.web.url("/failing"), .bLoadingUI = true});
  EXPECT_TRUE(isVisible("LoadingUIMgr"));
  confirmTip();
  EXPECT_TRUE(app().hasExited());
}

TEST_F(Web, DownloadsOnlyUnderAPlainName) {
  std::vector<std::string> contents;
  const auto note = [&](const std::optional<std::filesystem::path>& file) {
    contents.push_back(file ? readFile(*file).value() : "none");
  };
  const std::string url = serve("/picture", {.body = "pixels"});
  // None of these may call note: contents ends with two entries, both from the accepted names.
  for (const char* name : {"", ".", "..", "../a", "a/b", "/a"})
    EXPECT_THROW(context().downloader.create(url, name, note), Error) << name;

  context().downloader.create(url, "a.png", note);
  settle();
  context().downloader.create(sandbox.web.url("/absent"), "b.png", note, /*bLoading=*/true);
  settle();
  EXPECT_THAT(contents, ElementsAre("pixels", "none"));
  EXPECT_FALSE(isVisible("LoadingUIMgr"));
}

}  // namespace
}  // namespace pemo
