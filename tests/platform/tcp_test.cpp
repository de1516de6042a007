#include "base/error.h"
#include "platform/network.h"
#include "platform/tcp_listener.h"
#include "tests/support/poll_until.h"

namespace pemo {
namespace {

using State = TcpSocket::State;

class Tcp : public testing::Test {
 protected:
  bool until(const std::function<bool()>& done) {
    return pollUntil([this] { network.poll(); }, done);
  }

  void connect(const std::string& host, AddressFamily family = AddressFamily::ipv4) {
    client = network.connect(host, listener.port(), family);
    EXPECT_EQ(client.state(), State::connecting);
    EXPECT_FALSE(client.send("early"));
    EXPECT_TRUE(network.busy());
    EXPECT_TRUE(until([&] { return !network.busy(); }));
    if (!client.isOpen()) return;
    EXPECT_TRUE(until([&] { return (server = listener.accept()).has_value(); }));
  }

  Network network;
  TcpListener listener{network, 0};
  TcpSocket client;
  std::optional<TcpSocket> server;
};

TEST_F(Tcp, GivesNoMoreThanAskedAndTheLastBytesBeforeTheLoss) {
  connect("127.0.0.1");
  std::string got;
  EXPECT_EQ(client.receive(got, 4), 0);
  ASSERT_TRUE(server->send("abcdef"));
  server->close();
  ASSERT_TRUE(until([&] { return client.receive(got, 4) > 0; }));
  EXPECT_EQ(got, "abcd");
  EXPECT_TRUE(client.isOpen());
  ASSERT_TRUE(until([&] { return client.receive(got, 4) == 0 && !client.isOpen(); }));
  EXPECT_EQ(got, "abcdef");
  EXPECT_FALSE(client.send("late"));
}

TEST_F(Tcp, KeepsWhatTheSystemHasNoRoomFor) {
  connect("localhost", AddressFamily::ipv6First);  // Falls back to the listener's IPv4 address.
  const std::string big(12 << 20, 'x');
  ASSERT_TRUE(client.send(big));
  ASSERT_TRUE(client.send("end"));
  std::string got;
  ASSERT_TRUE(until([&] {
    while (server->receive(got, big.size()) > 0) continue;
    return got.size() == big.size() + 3;
  }));
  EXPECT_TRUE(got == big + "end");
}

TEST_F(Tcp, AConnectThatCannotSucceedCloses) {
  for (const char* host : {"", "::1", "127.0.0.2"}) {
    connect(host);
    EXPECT_EQ(client.state(), State::closed) << host;
    EXPECT_NE(client.failure(), "");
  }
  EXPECT_THROW(TcpListener(network, listener.port()), Error);
}

TEST_F(Tcp, AConnectCanBeAbandonedAndOutliveItsNetwork) {
  client = network.connect("localhost", listener.port());
  client.close();
  EXPECT_FALSE(network.busy());
  network.poll();

  Network brief;
  client = brief.connect("127.0.0.1", listener.port());
  brief.poll();
}

}  // namespace
}  // namespace pemo
