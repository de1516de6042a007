#include "tools/wire/wire_lines.h"

#include <cctype>

#include "base/coding.h"
#include "base/json.h"
#include "protocol/catalogue.h"

namespace pemo::wire {
namespace {

/// Passes the fields through the record's struct, so that the tool shows what the client does.
std::string throughStruct(const RecordInfo& record, ByteArray& fields) {
  ByteArray copy;
  record.recode(fields, copy);
  return copy.getBytes();
}

std::string errorLine(const Error& error) { return Json().set("error", error.what()).dump(); }

}  // namespace

std::string parseHex(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char each) { return std::isspace(each); });
  const auto bytes = fromHex(digits);
  require(bytes.has_value(), "expected pairs of hex digits");
  return *bytes;
}

std::string decodeLine(std::string_view line) {
  try {
    ByteArray message(parseHex(line));
    const NetMsgType id = readMsgID(message);
    const RecordInfo* record = findRecord(id);
    require(record, "unknown message id {}", static_cast<int>(id));
    ByteArray fields(throughStruct(*record, message));
    return Json().set("name", record->name).set("fields", record->decode(fields)).dump();
  } catch (const Error& error) {
    return errorLine(error);
  }
}

std::string encodeLine(std::string_view line) {
  try {
    const Json request = Json::parse(line, "line");
    const std::string& name = request.at("name").asString();
    const RecordInfo* record = findRecord(name);
    require(record, "unknown record {}", name);
    const Json* fields = request.find("fields");
    ByteArray draft(record->build(fields ? *fields : Json::Object{}));
    const std::string id(draft.read_bytes(sizeof(NetMsgType)));
    return toHex(id + throughStruct(*record, draft));
  } catch (const Error& error) {
    return errorLine(error);
  }
}

}  // namespace pemo::wire
