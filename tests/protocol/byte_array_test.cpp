#include "protocol/byte_array.h"

#include "tools/wire/wire_lines.h"

namespace pemo {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using wire::parseHex;

TEST(ByteArray, CodesEveryTypeInEitherOrder) {
  const std::pair<std::endian, const char*> cases[] = {
      {BA_ENDIAN_LITTLE,
       "FF FEFF 0100 FEFFFFFF 01000080 FDFFFFFFFFFFFFFF 0102030405060788 0000C03F "
       "000000000000F03F 0600 E4BDA0E5A5BD 0000"},
      {BA_ENDIAN_BIG,
       "FF FFFE 0001 FFFFFFFE 80000001 FFFFFFFFFFFFFFFD 8807060504030201 3FC00000 "
       "3FF0000000000000 0006 E4BDA0E5A5BD 0000"}};
  for (const auto& [order, hex] : cases) {
    ByteArray out(order);
    out.write_uchar(255);
    out.write_int16(-2);
    out.write_uint16(1);
    out.write_int(-2);
    out.write_uint(0x80000001);
    out.write_int64(-3);
    out.write_uint64(0x8807060504030201);
    out.write_float(1.5);
    out.write_double(1);
    out.write_string("你好");
    out.write_string("");
    EXPECT_EQ(out.getBytes(), parseHex(hex));

    ByteArray in(parseHex(hex));
    in.setEndian(order);
    EXPECT_EQ(in.read_uchar(), 255);
    EXPECT_EQ(in.read_int16(), -2);
    EXPECT_EQ(in.read_uint16(), 1);
    EXPECT_EQ(in.read_int(), -2);
    EXPECT_EQ(in.read_uint(), 0x80000001);
    EXPECT_EQ(in.read_int64(), -3);
    EXPECT_EQ(in.read_uint64(), 0x8807060504030201);
    EXPECT_EQ(in.read_float(), 1.5);
    EXPECT_EQ(in.read_double(), 1);
    EXPECT_EQ(in.read_string(), "你好");
    EXPECT_EQ(in.read_string(), "");
    EXPECT_EQ(in.getBytesAvailable(), 0);
  }
}

TEST(ByteArray, AShortReadFailsWithItsPlaceAndTakesNothing) {
  ByteArray stream(parseHex("01000000 0500"));
  stream.read_int();
  EXPECT_THAT([&] { stream.read_int(); },
              ThrowsMessage<EndOfData>(StrEq("End of file was encountered. pos: 5, length: 6.")));
  EXPECT_EQ(stream.getBytesAvailable(), 2);
  EXPECT_THROW(stream.read_string(), EndOfData);
}

TEST(ByteArray, KeepsItsFirstBytesAndShowsThemAll) {
  ByteArray stream;
  stream.setBytes(parseHex("0A FF"));
  stream.read_uchar();
  stream.setBytes("other");
  EXPECT_EQ(stream.getBytesAvailable(), 1);
  EXPECT_EQ(stream.toString(), "0A FF ");
  EXPECT_EQ(stream.toString(10, ","), "010,255,");
  EXPECT_EQ(stream.toString(8, ""), "012377");
}

}  // namespace
}  // namespace pemo
