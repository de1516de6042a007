#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/byte_array.h"
#include "protocol/enums.h"
#include "protocol/net_msg_type.h"

namespace pemo {

/// A struct generated from the schema. `encode` appends its fields and `build` its id before them.
/// `decode` replaces every field, or throws `EndOfData` and changes none; it ignores what follows.
template <class R>
concept Record = requires(R record, ByteArray stream) {
  { R::kId } -> std::convertible_to<NetMsgType>;
  { R::kName } -> std::convertible_to<std::string_view>;
  record.encode(stream);
  record.decode(stream);
  record.build(stream);
};

/// The message that carries `record`: its id, then its fields.
template <Record R>
std::string buildMessage(const R& record) {
  ByteArray stream;
  return record.build(stream).getBytes();
}

/// Reads the id with which a message begins. It need not be one of the catalogue.
inline NetMsgType readMsgID(ByteArray& stream) { return NetMsgType{stream.read_uint16()}; }

/// Reads a record's fields from the stream's position.
template <Record R>
R decodeRecord(ByteArray& stream) {
  R record;
  record.decode(stream);
  return record;
}

}  // namespace pemo
