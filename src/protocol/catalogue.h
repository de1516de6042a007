#pragma once

#include <span>
#include <string>
#include <string_view>

#include "protocol/record.h"

namespace pemo {

class Json;

enum class WireType { kInt, kUint16, kUchar, kDouble, kString, kInt64, kUint64, kRecord };

/// Who sends a record. An element travels only inside other records.
enum class Sender { client, server, element };

struct FieldInfo {
  /// An earlier int field of the same record, and a value of it.
  struct Condition {
    std::string_view field;
    std::int32_t value = 0;
  };

  std::string_view name;
  WireType type{};      ///< Of the elements, in a list.
  NetMsgType record{};  ///< Which record, for `WireType::kRecord`.
  bool isList = false;
  bool isSecret = false;  ///< Never shown in a log.
  Condition secretWhen;   ///< If it names a field, this one is secret only while it holds.
};

/// A record type, for code that learns at run time which one it has to deal with.
struct RecordInfo {
  NetMsgType id;
  std::string_view name;
  Sender sender;
  std::span<const FieldInfo> fields;
  /// Decodes the record's struct from one stream and encodes it into the other.
  void (*recode)(ByteArray& from, ByteArray& to);

  /// Reads the fields as an object, secrets included. Throws `EndOfData` for a short body.
  Json decode(ByteArray& stream) const;
  /// Writes the fields of an object; absent ones take their defaults. Throws an `Error` for an
  /// unknown field, and for a value of the wrong kind or out of its field's range.
  void encode(const Json& values, ByteArray& stream) const;
  /// The whole message: the id, then what `encode` writes.
  std::string build(const Json& values) const;
};

/// Every record, in the order of the ids.
std::span<const RecordInfo> allRecords();
/// Null when there is no such record.
const RecordInfo* findRecord(NetMsgType id);
const RecordInfo* findRecord(std::string_view name);
/// "msg_" and the record's name; empty for an unknown id.
std::string getMsgName(NetMsgType id);

/// One line for a log, such as `req_login_check {"uid":"7","token":"******"}`, from the bytes that
/// follow the id. Secret fields are masked. An unknown id or a short body is told, not thrown.
std::string dumpMessage(NetMsgType id, std::string_view fields);

template <Record R>
std::string dumpRecord(const R& record) {
  ByteArray stream;
  return dumpMessage(R::kId, record.encode(stream).getBytes());
}

}  // namespace pemo
