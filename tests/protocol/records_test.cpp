#include "base/json.h"
#include "protocol/catalogue.h"
#include "protocol/visit_fields.h"
#include "tools/wire/wire_lines.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using wire::parseHex;

/// Gives every field, however deep, a value of its own, and every list two elements.
class Filler {
 public:
  Json fields(const RecordInfo& record) {
    Json values = Json::Object{};
    for (const FieldInfo& field : record.fields) {
      values.set(field.name, field.isList ? Json::Array{value(field), value(field)} : value(field));
    }
    return values;
  }

 private:
  Json value(const FieldInfo& field) {
    ++count_;
    switch (field.type) {
      case WireType::kRecord:
        return fields(*findRecord(field.record));
      case WireType::kString:
        return fmt::format("字{}", count_);
      case WireType::kDouble:
        return count_ + 0.5;
      case WireType::kInt:
        return -count_;
      case WireType::kInt64:
        return INT64_MIN + count_;
      case WireType::kUint64:
        return UINT64_MAX - count_;
      default:
        return count_;
    }
  }

  int count_ = 0;
};

TEST(Records, EveryOneRoundTripsAndNeedsItsLastByte) {
  ASSERT_EQ(allRecords().size(), 688);
  for (const RecordInfo& record : allRecords()) {
    SCOPED_TRACE(record.name);
    const Json fields = Filler().fields(record);
    const std::string line = Json().set("name", record.name).set("fields", fields).dump();
    const std::string hex = wire::encodeLine(line);
    EXPECT_EQ(wire::decodeLine(hex), line);
    EXPECT_EQ(wire::decodeLine(hex + "ff"), line);
    EXPECT_THAT(wire::decodeLine(hex.substr(0, hex.size() - 2)), HasSubstr("End of file"));
  }
}

TEST(Records, DecodingReplacesEveryFieldOrNone) {
  const notify_sys_msg held{.code = 1, .Params = {"a", "b"}, .priority = 2};
  const notify_sys_msg sent{.code = 3, .Params = {"c"}};
  const std::string fields = buildMessage(sent).substr(sizeof(NetMsgType));

  notify_sys_msg record = held;
  ByteArray cut(fields.substr(0, fields.size() - 1));
  EXPECT_THROW(record.decode(cut), EndOfData);
  EXPECT_EQ(record, held);

  ByteArray whole(fields);
  record.decode(whole);
  EXPECT_EQ(record, sent);
}

TEST(Records, AListOfPlainElementsFollowsTheByteOrder) {
  ByteArray stream(BA_ENDIAN_BIG);
  stream.setBytes(parseHex("0002 00000001 00000102"));
  EXPECT_THAT(decodeRecord<notify_get_red_point>(stream).red_point_array, ElementsAre(1, 258));
}

TEST(Records, WhatDoesNotFitItsFieldIsRefused) {
  EXPECT_EQ(buildMessage(req_rename{.new_name = std::string(65535, 'x')}).size(), 65539);
  EXPECT_THROW(buildMessage(req_rename{.new_name = std::string(65536, 'x')}), Error);
  EXPECT_THROW(buildMessage(req_gm_run{.gm_params = std::vector(65536, 0)}), Error);
  EXPECT_EQ(toWireInt(INT32_MAX), INT32_MAX);
  EXPECT_THROW(toWireInt(INT32_MAX + 1LL), Error);
  EXPECT_THROW(toWireInt(INT32_MIN - 1LL), Error);
}

TEST(Records, ACountIsCheckedBeforeAnyElementIsRead) {
  // The first of the 65,535 announced texts is there, and the error stands before it.
  EXPECT_THAT(wire::decodeLine("4F02 00000000 FFFF 0100 61"), HasSubstr("pos: 9, length: 11."));
}

TEST(Records, AListIsAllocatedOnceAtItsExactSize) {
  ByteArray stream(
      buildMessage(notify_treasure_zorav_spin_result{.symbol_list = std::vector<zr_sym>(170)}));
  readMsgID(stream);
  const auto spin = decodeRecord<notify_treasure_zorav_spin_result>(stream);
  EXPECT_EQ(spin.symbol_list.size(), 170);
  EXPECT_EQ(spin.symbol_list.capacity(), 170);
}

TEST(Records, AnEnumerationFieldHoldsAnyCode) {
  ByteArray stream(parseHex("5C110000 0000"));
  const auto reply = decodeRecord<nodify_create_v2>(stream);
  EXPECT_TRUE(reply.code == 4444);
  EXPECT_TRUE(reply.code != common_result::common_success);
  EXPECT_EQ(wireValue(game_type::game_type_treasure_zorav), 44);
}

TEST(Records, TheVisitorReachesEachFieldInWireOrder) {
  s2g symbol;
  std::vector<std::string> names;
  visitFields(symbol, [&](const char* name, int& value) {
    names.push_back(name);
    value = static_cast<int>(names.size());
  });
  EXPECT_THAT(names, ElementsAre("desticon", "pos", "deno"));
  EXPECT_EQ(symbol, (s2g{1, 2, 3}));
}

TEST(Catalogue, KnowsIdsNamesAndSenders) {
  EXPECT_EQ(getMsgName(NetMsgType{17}), "msg_notify_heartbeat");
  EXPECT_EQ(getMsgName(NetMsgType{0}), "");
  EXPECT_EQ(getMsgName(NetMsgType{689}), "");
  EXPECT_EQ(findRecord("req_nothing"), nullptr);
  EXPECT_EQ(findRecord("wx_share_req")->sender, Sender::client);
  EXPECT_EQ(std::ranges::count(allRecords(), Sender::server, &RecordInfo::sender), 344);
}

TEST(Catalogue, TheDumpMasksEverySecret) {
  const std::set<std::string_view> secrets = {
      "password", "old_password", "new_password", "new_password_confirm",
      "token",    "tokenid",      "verify_code",  "bbb",
      "md5_key",  "sign",         "order_no"};
  for (const RecordInfo& record : allRecords()) {
    ByteArray stream;
    record.encode(Filler().fields(record), stream);
    const Json shown = Json::parse(
        dumpMessage(record.id, stream.getBytes()).substr(record.name.size()), record.name);
    for (const auto& [name, value] : shown.members()) {
      EXPECT_EQ(value == Json("******"), secrets.contains(name)) << record.name << "." << name;
    }
  }
  EXPECT_THAT(dumpRecord(req_login{.login_type = 1, .username = "amy"}), HasSubstr("amy"));
  EXPECT_THAT(dumpRecord(req_login{.login_type = 101, .username = "amy"}), Not(HasSubstr("amy")));
}

TEST(WireValues, AnIntComparesWithWireAndPlainEnumerators) {
  enum Plain { kTwo = 2 };
  const int code = 2;
  EXPECT_TRUE(code == common_result::common_failed);
  EXPECT_TRUE(common_result::common_success != code);
  EXPECT_TRUE(code == kTwo);
}

TEST(Catalogue, TheDumpIsOneLineWhateverCame) {
  EXPECT_EQ(dumpRecord(req_rename{.new_name = "a\nb"}), R"(req_rename {"new_name":"a\nb"})");
  EXPECT_EQ(dumpMessage(req_auth_bank_password::kId, parseHex("0600 313233")),
            "req_auth_bank_password cut short (5 bytes)");
  EXPECT_EQ(dumpMessage(NetMsgType{700}, "abc"), "unknown message 700 (3 bytes)");
}

TEST(WireTool, AnswersABadLineWithAnError) {
  for (const char* line : {"", "1", "zz00", "-100", "0000", "b102"}) {
    EXPECT_TRUE(Json::parse(wire::decodeLine(line), line).find("error")) << line;
  }
  for (const char* line : {
           "not JSON",
           R"({"name": "req_nothing"})",
           R"({"name": "req_bank_save", "fields": {"coins": 1}})",
           R"({"name": "req_bank_save", "fields": {"money": "1"}})",
           R"({"name": "req_bank_save", "fields": {"money": 2147483648}})",
           R"({"name": "email", "fields": {"type": 256}})",
           R"({"name": "req_roleinfo_with_id", "fields": {"id": 18446744073709551616}})",
       }) {
    EXPECT_TRUE(Json::parse(wire::encodeLine(line), line).find("error")) << line;
  }
}

}  // namespace
}  // namespace pemo
