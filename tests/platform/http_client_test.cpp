#include "platform/http_client.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"
#include "sandbox/http_server.h"
#include "tests/support/poll_until.h"

namespace pemo {
namespace {

using Failure = HttpResponse::Failure;
using Reply = sandbox::HttpServer::Reply;
using testing::HasSubstr;
using testing::Not;

class Http : public testing::Test {
 protected:
  std::string serve(const std::string& path, Reply reply) {
    server.route(path, [reply](const auto&) { return reply; });
    return server.url(path);
  }

  HttpClient::RequestId send(HttpRequest request) {
    return client->send(std::move(request), [this](const auto& got) { responses.push_back(got); });
  }

  void settle() {
    EXPECT_TRUE(pollUntil([&] { client->poll(); }, [&] { return !client->busy(); }));
  }

  HttpResponse fetch(HttpRequest request) {
    responses.clear();
    send(std::move(request));
    EXPECT_TRUE(responses.empty());
    settle();
    EXPECT_EQ(responses.size(), 1);
    return responses.at(0);
  }

  SimulatedClock clock;
  Log log;
  sandbox::HttpServer server;
  std::unique_ptr<HttpClient> client = makeHttpClient(clock, log);
  std::vector<HttpResponse> responses;
};

TEST_F(Http, PostsAFormWithHeadersAndPassesOverTheProxy) {
  ::setenv("http_proxy", "http://127.0.0.1:1", 1);
  server.route("/form/", [](const auto& request) {
    return Reply{.body = request.method + request.params.at("a") + request.headers.at("cookie"),
                 .headers = {{"Set-Cookie", "id=2;"}}};
  });
  const auto response = fetch({.url = server.url("/form/below"),
                               .method = HttpRequest::Method::post,
                               .headers = {{"cookie", "id=1"}},
                               .body = "a=%26"});
  ::unsetenv("http_proxy");
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, "POST&id=1");
  EXPECT_THAT(response.headers, HasSubstr("Set-Cookie: id=2;"));
}

TEST_F(Http, ARedirectCarriesNoCookieFromOneHostToAnother) {
  server.route("/there", [](const auto& request) {
    return Reply{.body = request.headers.contains("cookie") ? "leaked" : "clean"};
  });
  const std::string there = fmt::format("http://localhost:{}/there", server.port());
  const auto here = serve("/", {.status = 302, .headers = {{"Location", there}, {"First", "1"}}});
  const auto response = fetch({.url = here, .headers = {{"cookie", "id=1"}}});
  EXPECT_EQ(response.body, "clean");
  EXPECT_EQ(response.url, there);
  EXPECT_THAT(response.headers, Not(HasSubstr("First")));
}

TEST_F(Http, EachFaultCompletesOnce) {
  const std::string five = serve("/five", {.body = "12345"});
  const std::pair<HttpRequest, Failure> cases[] = {
      {{.url = server.url("/absent")}, Failure::none},
      {{.url = "http://127.0.0.1:1/"}, Failure::transport},
      {{.url = "file:///etc/hostname"}, Failure::transport},
      {{.url = serve("/file", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}})},
       Failure::transport},
      {{.url = serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}})},
       Failure::transport},
      {{.url = serve("/cut", {.body = "12345", .cutAfter = 2})}, Failure::transport},
      {{.url = five, .headers = {{"a", "b\r\nc: d"}}}, Failure::transport},
      {{.url = five, .bodyLimit = 4}, Failure::tooLarge},
      {{.url = five, .sink = [](auto) { return false; }}, Failure::refusedBySink},
      {{.url = five, .sink = [](auto) -> bool { fail("disk full"); }}, Failure::refusedBySink},
  };
  for (const auto& [request, failure] : cases) {
    const auto response = fetch(request);
    EXPECT_FALSE(response.ok()) << request.url;
    EXPECT_EQ(response.failure, failure) << request.url;
  }
  EXPECT_TRUE(fetch({.url = five, .bodyLimit = 5}).ok());
}

TEST_F(Http, TimeOutsFollowTheClock) {
  const std::string slow = serve("/", {.delay = 600});
  send({.url = slow, .timeout = 8});
  send({.url = slow, .stallTimeout = 30});
  for (const auto& [seconds, ended] : {std::pair{7.5, 0}, {0.5, 1}, {21.5, 1}, {0.5, 2}}) {
    clock.advance(seconds);
    client->poll();
    EXPECT_EQ(responses.size(), ended);
  }
  EXPECT_THAT(responses, testing::Each(testing::Field(&HttpResponse::failure, Failure::timedOut)));
}

TEST_F(Http, ASinkGetsGoodBodiesOnlyAndNeverMoreThanTheLimit) {
  constexpr std::uint64_t kSize = 5 << 20;
  const std::string big =
      serve("/big", {.stream = {{kSize, [](auto, auto most) { return std::string(most, 'x'); }}}});
  std::uint64_t taken = 0;
  const auto sink = [&](std::string_view piece) { return (taken += piece.size()) > 0; };

  fetch({.url = serve("/gone", {.status = 404, .body = "gone"}), .sink = sink});
  const auto whole = fetch({.url = big, .bodyLimit = kSize, .sink = sink});
  EXPECT_TRUE(whole.ok());
  EXPECT_EQ(whole.body, "");
  EXPECT_EQ(std::exchange(taken, 0), kSize);
  EXPECT_EQ(fetch({.url = big, .bodyLimit = kSize - 1, .sink = sink}).failure, Failure::tooLarge);
  EXPECT_LT(taken, kSize);
}

TEST_F(Http, CallbacksMaySendCancelAndThrow) {
  const std::string url = serve("/", {.body = "body"});
  HttpClient::RequestId own = 0;
  own = send({.url = url, .sink = [&](auto) {
                client->cancel(own);
                return true;
              }});
  HttpClient::RequestId other = 0;
  client->send({.url = "bad"}, [&](const auto&) {
    client->cancel(other);
    send({.url = url});
    fail("a faulty handler");
  });
  other = send({.url = "bad"});
  settle();
  ASSERT_EQ(responses.size(), 1);
  EXPECT_EQ(responses[0].body, "body");
  EXPECT_EQ(log.errorCount(), 1);

  send({.url = serve("/slow", {.delay = 600})});
  client->poll();
  client.reset();
  EXPECT_EQ(responses.size(), 1);
}

}  // namespace
}  // namespace pemo
