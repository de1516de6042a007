/*
 * Pins down the order and timing in which the event buses call their handlers. Handlers append
 * short tokens to one string, so an expected value such as "abac" reads as the sequence of calls.
 * Many handlers also change the bus while it is sending, because removal, addition, destruction
 * and failure in mid-send are where the rules differ: most events go to a fixed set of handlers,
 * while idle events and the second bus walk the live list.
 */
#include "services/events/msg_event.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "services/events/record_events.h"

namespace pemo {
namespace {

// One handler takes the event and the other takes nothing; the bus accepts both forms.
struct Listener : Tracked {
  void onError(const event::net_error& error) { heard += error.code; }
  void refresh() { heard += "r"; }
  std::string heard;
};

struct MsgEventTest : testing::Test {
  /// Registers a handler that notes its token and then runs `extra`.
  template <class Event>
  void listen(MsgEvent& on, const char* token, std::function<void()> extra = [] {}) {
    // The token serves twice, as the name by which the handler can be removed and as its mark in
    // heard. It is noted before extra runs, so it shows even if extra throws.
    on.regEvent<Event>(&owner, token, [this, token, extra] {
      owner.heard += token;
      extra();
    });
  }

  Log log;
  MsgEvent bus{log};
  Listener owner;
};

TEST_F(MsgEventTest, RepeatsAreRefusedByOwnerAndHandler) {
  Listener other;
  // The second round must add nothing. A repeat is the same owner with the same handler or token,
  // so two owners may share a handler and one owner may have several.
  for (int round = 0; round < 2; ++round) {
    bus.regEvent(&owner, &Listener::onError);
    bus.regEvent(&other, &Listener::onError);
    bus.regEvent<event::net_error>(&owner, &Listener::refresh);
    listen<event::net_error>(bus, "t");
  }
  bus.sendEvent(event::net_error{.code = "607"});
  EXPECT_EQ(owner.heard, "607rt");
  EXPECT_EQ(other.heard, "607");

  EXPECT_TRUE(bus.unRegEvent(&owner, &Listener::onError));
  EXPECT_FALSE(bus.unRegEvent(&owner, &Listener::onError));
  EXPECT_TRUE(bus.unRegEvent<event::net_error>(&owner, &Listener::refresh));
  bus.unRegEventByTarget(&other);
  EXPECT_EQ(bus.registrationCount(), 1);
}

TEST_F(MsgEventTest, ASendGoesToThoseRegisteredWhenItBegan) {
  using Event = event::hall_coin_update;
  // The first send still reaches "b", already removed, and not the new "c": "ab". The second gives
  // "ac", where adding "c" again is refused as a repeat.
  listen<Event>(bus, "a", [&] {
    bus.unRegEvent<Event>(&owner, "b");
    listen<Event>(bus, "c");
  });
  listen<Event>(bus, "b");
  bus.sendEvent(Event{});
  bus.sendEvent(Event{});
  EXPECT_EQ(owner.heard, "abac");
}

TEST_F(MsgEventTest, IdleEventsWalkTheLiveListByPosition) {
  using Event = event::long_time_none_handle_call;
  // When "a" removes itself from position 0, "b" moves there while the walk goes on to position 1,
  // which is now "c". So "b" is skipped.
  listen<Event>(bus, "a", [&] { bus.unRegEvent<Event>(&owner, "a"); });
  listen<Event>(bus, "b");
  listen<Event>(bus, "c");
  bus.sendEvent(Event{});
  EXPECT_EQ(owner.heard, "ac");
}

TEST_F(MsgEventTest, ADestroyedOwnerIsNotCalledAndAFailureStopsNoOther) {
  // The owner dies while a send that includes it is under way, and the same handler then throws.
  // The bus must skip the dead owner, log one error and go on to "b"; two registrations remain.
  auto doomed = std::make_unique<Listener>();
  listen<event::net_close>(bus, "a", [&] {
    doomed.reset();
    fail("broken");
  });
  bus.regEvent<event::net_close>(doomed.get(), &Listener::refresh);
  listen<event::net_close>(bus, "b");
  bus.sendEvent(event::net_close{});
  EXPECT_EQ(owner.heard, "ab");
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(bus.registrationCount(), 2);
}

TEST_F(MsgEventTest, DelayedEventsWaitForTheNextFlush) {
  bus.regEvent(&owner, &Listener::onError);
  // An event delayed during a flush waits for the next one, so handlers that keep raising events
  // cannot make a flush endless: "w1" first, then the 2.
  listen<event::task_weixin>(bus, "w", [&] { bus.delaySendEvent(event::net_error{"2"}); });
  bus.delaySendEvent(event::task_weixin{});
  bus.delaySendEvent(event::net_error{"1"});
  EXPECT_EQ(owner.heard, "");
  bus.flush();
  EXPECT_EQ(owner.heard, "w1");
  bus.flush();
  EXPECT_EQ(owner.heard, "w12");
}

TEST_F(MsgEventTest, TheSecondBusKeepsRepeatsAndWalksLive) {
  MsgEventExt second(log);
  // The result "ab" needs both rules: "b" is held twice and "a" removes one of them in mid-walk.
  // Refusing repeats would give "a", and a fixed set of handlers "abb".
  listen<event::net_close>(second, "a", [&] { second.unRegEvent<event::net_close>(&owner, "b"); });
  listen<event::net_close>(second, "b");
  listen<event::net_close>(second, "b");
  second.sendEvent(event::net_close{});
  EXPECT_EQ(owner.heard, "ab");
}

TEST_F(MsgEventTest, WebRepliesRaiseOnlyTheWebServicesEvents) {
  bus.regEvent<event::find_password>(
      &owner, "f", [&](const event::find_password& reply) { owner.heard += reply.message; });
  bus.regEvent<event::login_account>(&owner, "l", [&](const event::login_account& login) {
    owner.heard += std::to_string(login.reply.user_id);
  });
  // This handler would leave "forged" in the result if one of the replies raised a net_error. The
  // last three replies raise nothing that is heard, and the user_id sent as a string is read as
  // the number 42.
  listen<event::net_error>(bus, "forged");
  for (const char* reply :
       {R"({"message_id": 5, "message": "no"})", R"({"message_id": 2, "user_id": "42"})",
        R"({"message_id": 504})", "{}", "[]"}) {
    bus.sendWebReply(Json::parse(reply, "reply"));
  }
  EXPECT_EQ(owner.heard, "no42");
}

}  // namespace
}  // namespace pemo
