/*
 * Follows a report from the host platform through HostCallbacks and HostEvents to the event bus. A
 * test calls a callback by name with string arguments, then flushes the bus, and the handlers of
 * the fixture write what arrives into raised. Shares take a detour: their step is handed to a
 * function that stands for the reconnect, and the test runs it when it chooses.
 */
#include "services/events/host_events.h"

#include "base/log.h"
#include "platform/host_callbacks.h"
#include "services/events/msg_event.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being Tracked lets the fixture itself own the registrations made in SetUp.
class HostReports : public testing::Test, public Tracked {
 protected:
  void SetUp() override {
    events.regEvent<event::weixin_auth_resp>(this, "", [this](const event::weixin_auth_resp& got) {
      raised.push_back(fmt::format("auth {} {}", got.errorCode, got.code));
    });
    events.regEvent<event::iap_success>(this, "", [this](const event::iap_success& got) {
      raised.push_back(got.productIdentifier + got.transactionIdentifier + got.transactionReceipt);
    });
    events.regEvent<event::iap_fail>(this, "", [this](const event::iap_fail& got) {
      raised.push_back(fmt::format("fail {} {}", got.code, got.description));
    });
    events.regEvent<event::task_weixin>(this, "", [this] { raised.push_back("shared"); });
  }

  Log log;
  MsgEvent events{log};
  HostCallbacks callbacks{log};
  std::vector<std::function<void()>> afterReconnect;
  // It is optional so that a test can destroy it early. The last argument keeps each step in
  // afterReconnect instead of running it, which leaves the moment of the reconnect to the test.
  std::optional<HostEvents> hostEvents{std::in_place, callbacks, events, log,
                                       [this](auto step) { afterReconnect.push_back(step); }};
  std::vector<std::string> raised;
};

TEST_F(HostReports, AreRaisedOnTheNextFrame) {
  callbacks.call("onWeixin", {"-2"});
  callbacks.call("onIapResultSuccess", {"a", "b", "c"});
  callbacks.call("onIapResultFail", {"3", "no"});
  EXPECT_THAT(raised, IsEmpty());
  events.flush();
  // The auth text ends in a space because the callback got no second argument and the code is
  // empty.
  EXPECT_THAT(raised, ElementsAre("auth -2 ", "abc", "fail 3 no"));
}

TEST_F(HostReports, AShareCountsAfterTheReconnectAndOnlyIfItSucceeded) {
  for (const char* errorCode : {"0", "-2", "garbled"})
    callbacks.call("onWeixinShared", {errorCode});
  events.flush();
  EXPECT_THAT(raised, IsEmpty());
  // The steps put their events on the bus without raising them, so a second flush is needed. Three
  // reports give one "shared" and one logged error.
  for (const auto& step : afterReconnect) step();
  events.flush();
  EXPECT_THAT(raised, ElementsAre("shared"));
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(HostReports, ANameIsKnownWhileItsOwnerLives) {
  EXPECT_TRUE(callbacks.call("closeWebView", {"chat"}));
  EXPECT_FALSE(callbacks.call("unknown"));
  // The callbacks outlive their owner, so its names must go with it; a later call then returns
  // false and reaches no dead object.
  hostEvents.reset();
  EXPECT_FALSE(callbacks.call("closeWebView", {"chat"}));
}

}  // namespace
}  // namespace pemo
