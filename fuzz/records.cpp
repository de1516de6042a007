// Decodes arbitrary bytes as the record that the first two select. Whatever decodes must encode to
// the same bytes, and the catalogue's description of the record must agree with its struct.

#include <optional>

#include "base/json.h"
#include "protocol/catalogue.h"

namespace pemo {
namespace {

/// The bytes that `read` takes from the start of `body`; none when they run out.
std::optional<std::string_view> bytesTaken(std::string_view body, auto read) {
  ByteArray stream{std::string(body)};
  try {
    read(stream);
  } catch (const EndOfData&) {
    return std::nullopt;
  }
  return body.substr(0, body.size() - stream.getBytesAvailable());
}

void check(const RecordInfo& record, std::string_view body) {
  ByteArray copy;
  const auto byStruct = bytesTaken(body, [&](ByteArray& stream) { record.recode(stream, copy); });
  require(!byStruct || *byStruct == copy.getBytes(), "{} encodes other bytes", record.name);

  const auto byCatalogue = bytesTaken(body, [&](ByteArray& stream) { record.decode(stream); });
  require(byCatalogue == byStruct, "{} differs from its description", record.name);
}

}  // namespace
}  // namespace pemo

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  pemo::ByteArray input{std::string(data, size)};
  if (size >= sizeof(pemo::NetMsgType)) {
    const auto records = pemo::allRecords();
    const pemo::RecordInfo& record = records[input.read_uint16() % records.size()];
    pemo::check(record, input.unread());
  }
  return 0;
}
