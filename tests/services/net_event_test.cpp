/*
 * Feeds encoded server messages to NetEvent and checks which handlers get them. The fixture builds
 * the bytes, optionally cuts them short, and passes them on as the id and the rest of the stream.
 * Handlers run in order of registration, and a bad body or a throwing handler costs a logged error
 * but stops nothing else.
 */
#include "services/network/net_event.h"

#include <gmock/gmock.h>

#include "protocol/records/hall.h"

namespace pemo {
namespace {

struct Screen : Tracked {
  void onMessage(const notify_sys_msg& message) { codes.push_back(message.code); }
  std::vector<int> codes;
};

struct NetEventTest : testing::Test {
  void receive(int code, std::size_t cutOff = 0) {
    std::string bytes = buildMessage(notify_sys_msg{.code = code});
    bytes.resize(bytes.size() - cutOff);
    // Reading the id moves the stream on to the body, so it must happen before sendEvent; that is
    // why it stands in the call's first argument, with the stream passed by reference.
    ByteArray stream(bytes);
    net.sendEvent(readMsgID(stream), stream);
  }

  Log log;
  MsgEvent events{log};
  NetEvent net{log, events};
  Screen screen;
};

TEST_F(NetEventTest, AShortBodyOrAFailingHandlerLosesNothingElse) {
  receive(1, 1);
  EXPECT_EQ(log.errorCount(), 0) << "nobody listens, so nothing is decoded";

  net.regEvent<notify_sys_msg>(&screen, "broken", [] { fail("broken"); });
  net.regEvent(&screen, &Screen::onMessage);
  net.regEvent(&screen, &Screen::onMessage);
  receive(2, 1);
  receive(3);
  receive(4);
  EXPECT_THAT(screen.codes, testing::ElementsAre(3, 4));
  // One error is for the short message 2, which reaches no handler, and two are for the throwing
  // handler on 3 and 4. The repeated onMessage was refused, or each code would appear twice.
  EXPECT_EQ(log.errorCount(), 3);
}

TEST_F(NetEventTest, AHandlerRemovedBeforeItsTurnIsNotCalled) {
  Screen closed;
  // The first handler removes itself and a later one. The screen between them must still be
  // called, and it is the one registration left.
  net.regEvent<notify_sys_msg>(&screen, "once", [&] {
    net.unRegEvent<notify_sys_msg>(&screen, "once");
    net.unRegEventByTarget(&closed);
  });
  net.regEvent(&screen, &Screen::onMessage);
  net.regEvent(&closed, &Screen::onMessage);
  receive(1);
  EXPECT_THAT(screen.codes, testing::ElementsAre(1));
  EXPECT_THAT(closed.codes, testing::IsEmpty());
  EXPECT_EQ(net.registrationCount(), 1);
}

}  // namespace
}  // namespace pemo
