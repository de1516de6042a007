/*
 * Checks that JSON errors name the file and place, that values survive a round trip unchanged, and
 * that malformed UTF-8 decodes to replacement marks.
 */
#include "base/json.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/utf8.h"

namespace pemo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, ErrorsNameTheFileAndThePlace) {
  const Json layout = Json::parse(R"({"children": [{}, {"size": "big"}]})", "a.layout");
  EXPECT_THAT([&] { layout.at("children").at(1).at("size").items(); },
              ThrowsMessage<Error>("a.layout: /children/1/size: expected an array"));
  EXPECT_THAT([] { Json::parse("{\n  \"a\": }", "b.json"); },
              ThrowsMessage<Error>(HasSubstr("b.json: parse error at line 2")));
}

TEST(Json, KeepsOrderAndEveryBitOfAnAmount) {
  // The first number is 2^53 + 1, which a double cannot hold, and z before a shows that keys are
  // not sorted.
  constexpr std::string_view kText = R"({"z":9007199254740993,"a":[true,null,1.5,"金"]})";
  EXPECT_EQ(Json::parse(kText, "t").dump(), kText);
  EXPECT_THROW(Json::parse(kText, "t").at("z").asInt(), Error);
}

TEST(Json, RefusesBottomlessNesting) { EXPECT_FALSE(Json::tryParse(std::string(100'000, '['))); }

TEST(Utf8, InvalidBytesBecomeReplacementMarks) {
  EXPECT_EQ(utf8::encode(utf8::decode("aé金😀")), "aé金😀");
  // Each bad byte gets its own mark: two for the cut-off sequence before z, two for the overlong
  // C0 80.
  EXPECT_EQ(utf8::decode("a\xE9\x87z\xC0\x80"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace pemo
