#include "protocol/packet.h"

#include "protocol/records/login.h"
#include "tools/wire/wire_lines.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wire::parseHex;

TEST(Packet, FramesBothDirections) {
  EXPECT_EQ(ClientPacketWriter().write(buildMessage(req_check_version{.version = 1})),
            parseHex("00000007 01 0100 01000000"));
  EXPECT_EQ(serverPacket(buildMessage(notify_heartbeat{})), parseHex("00000002 1100"));
}

TEST(Packet, TheSendCounterSkipsZero) {
  ClientPacketWriter writer;
  for (int sent = 0; sent < 600; ++sent) {
    ASSERT_EQ(static_cast<std::uint8_t>(writer.write("")[kPacketHeadSize]), sent % 255 + 1);
  }
}

TEST(PacketReader, AStepCompletesOneHeadOrOneBody) {
  const std::string stream = serverPacket("one") + serverPacket("") + serverPacket("two");
  std::string_view rest = stream;
  PacketReader reader;
  for (const char* body : {"one", "", "two"}) {
    EXPECT_EQ(reader.step(rest), std::nullopt);
    EXPECT_EQ(reader.step(rest), body);
  }
}

TEST(PacketReader, GivesABodyWithItsLastByte) {
  const std::string body(300, 'x');
  const std::string packet = serverPacket(body);
  PacketReader reader;
  for (const char byte : packet.substr(0, packet.size() - 1)) {
    ASSERT_THAT(reader.feed({&byte, 1}), IsEmpty());
  }
  EXPECT_THAT(reader.feed("x" + serverPacket("")), ElementsAre(body, ""));
}

TEST(PacketReader, RefusesAHeadAboveTheLimit) {
  EXPECT_THAT(PacketReader().feed(parseHex("01000000")), IsEmpty());
  EXPECT_THROW(PacketReader().feed(parseHex("01000001")), PacketTooLarge);
}

}  // namespace
}  // namespace pemo
