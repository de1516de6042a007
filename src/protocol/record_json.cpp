// Records as JSON, read and written by the catalogue's description of their fields.

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "protocol/catalogue.h"

namespace pemo {
namespace {

constexpr std::string_view kMask = "******";

enum class Secrets { shown, masked };

// Declared ahead because `readValue` and `readFields` call each other for nested records.
Json readFields(const RecordInfo& record, ByteArray& stream, Secrets secrets);

// Reads a single value; for a list field, `readList` calls it once per element.
Json readValue(const FieldInfo& field, ByteArray& stream, Secrets secrets) {
  switch (field.type) {
    case WireType::kInt:
      return stream.read_int();
    case WireType::kUint16:
      return stream.read_uint16();
    case WireType::kUchar:
      return stream.read_uchar();
    case WireType::kDouble:
      return stream.read_double();
    case WireType::kString:
      return stream.read_string();
    case WireType::kInt64:
      return stream.read_int64();
    case WireType::kUint64:
      return stream.read_uint64();
    case WireType::kRecord:
      break;
  }
  // The field's record must be in the catalogue, since the result is not tested for null.
  return readFields(*findRecord(field.record), stream, secrets);
}

Json readList(const FieldInfo& field, ByteArray& stream, Secrets secrets) {
  Json::Array list;
  // The list grows only as elements are read, so a count larger than the body ends in `EndOfData`
  // at the first one missing.
  for (int left = stream.read_uint16(); left > 0; --left) {
    list.push_back(readValue(field, stream, secrets));
  }
  return list;
}

// A secret field without a condition is secret at all times. With one, it is secret only if the
// named field, already read into `earlierFields`, equals the given value. That field must not be
// masked itself, or the mask would stand there instead of its number.
bool isSecret(const FieldInfo& field, const Json& earlierFields) {
  const auto& [key, value] = field.secretWhen;
  return field.isSecret && (key.empty() || earlierFields.at(key).asInt() == value);
}

Json readFields(const RecordInfo& record, ByteArray& stream, Secrets secrets) {
  Json values = Json::Object{};
  for (const FieldInfo& field : record.fields) {
    // A value to be masked is read all the same, because the next field starts where it ends.
    Json value =
        field.isList ? readList(field, stream, secrets) : readValue(field, stream, secrets);
    const bool masked = secrets == Secrets::masked && isSecret(field, values);
    // One mask replaces the whole value, even a list or a record, so neither its length nor its
    // count shows.
    values.set(field.name, masked ? Json(kMask) : std::move(value));
  }
  return values;
}

template <class T>
T narrow(const Json& value) {
  // The cast alone would turn 70,000 into 4,464 for a 16-bit field.
  if (!value.isInteger() || !std::in_range<T>(value.asInt64())) {
    value.reject("expected an integer that fits the field");
  }
  return static_cast<T>(value.asInt64());
}

/// The two 8-byte types are coded alike, so either takes a signed or an unsigned number.
std::uint64_t eightBytes(const Json& value) {
  // The cast keeps the bits: -1 becomes 2^64 - 1, whose eight bytes are those of a signed -1.
  // Likewise a number from 2^63 up, put in a signed field, reads back as negative.
  return value.isInteger() ? static_cast<std::uint64_t>(value.asInt64()) : value.asUint64();
}

void writeValue(const FieldInfo& field, const Json& value, ByteArray& stream) {
  switch (field.type) {
    case WireType::kInt:
      return stream.write_int(narrow<std::int32_t>(value));
    case WireType::kUint16:
      return stream.write_uint16(narrow<std::uint16_t>(value));
    case WireType::kUchar:
      return stream.write_uchar(narrow<std::uint8_t>(value));
    case WireType::kDouble:
      return stream.write_double(value.asDouble());
    case WireType::kString:
      return stream.write_string(value.asString());
    case WireType::kInt64:
    case WireType::kUint64:
      return stream.write_uint64(eightBytes(value));
    case WireType::kRecord:
      // Nested records carry no id; only `build` writes one.
      return findRecord(field.record)->encode(value, stream);
  }
}

void writeField(const FieldInfo& field, const Json& value, ByteArray& stream) {
  if (!field.isList) {
    return writeValue(field, value, stream);
  }
  stream.write_count(value.items().size());
  for (const Json& element : value.items()) {
    writeValue(field, element, stream);
  }
}

// The defaults go through `writeField` like given values. An empty object makes the nested
// `encode` fill in its own defaults in turn, and an absent list or string becomes a count of 0.
Json defaultOf(const FieldInfo& field) {
  if (field.isList) {
    return Json::Array{};
  }
  if (field.type == WireType::kRecord) {
    return Json::Object{};
  }
  return field.type == WireType::kString ? Json("") : Json(0);
}

}  // namespace

Json RecordInfo::decode(ByteArray& stream) const {
  return readFields(*this, stream, Secrets::shown);
}

void RecordInfo::encode(const Json& values, ByteArray& stream) const {
  // Unknown names are refused before anything is written. A bad value is found only on its turn,
  // when the fields before it are already in the stream.
  for (const auto& [key, value] : values.members()) {
    require(std::ranges::find(fields, key, &FieldInfo::name) != fields.end(), "{} has no field {}",
            name, key);
  }
  // The record's order decides, not the object's, as the wire carries no names.
  for (const FieldInfo& field : fields) {
    if (const Json* value = values.find(field.name)) {
      writeField(field, *value, stream);
    } else {
      writeField(field, defaultOf(field), stream);
    }
  }
}

std::string RecordInfo::build(const Json& values) const {
  ByteArray stream;
  // Two bytes, as `readMsgID` expects them.
  stream.write_uint16(static_cast<std::uint16_t>(id));
  encode(values, stream);
  return stream.getBytes();
}

std::string dumpMessage(NetMsgType id, std::string_view fields) {
  const RecordInfo* record = findRecord(id);
  if (!record) {
    return fmt::format("unknown message {} ({} bytes)", static_cast<int>(id), fields.size());
  }
  // The line is put together only after all fields are read, so a short body shows none of them,
  // just its size. Bytes after the last field go unmentioned.
  try {
    ByteArray stream{std::string(fields)};
    return fmt::format("{} {}", record->name, readFields(*record, stream, Secrets::masked).dump());
  } catch (const EndOfData&) {
    return fmt::format("{} cut short ({} bytes)", record->name, fields.size());
  }
}

}  // namespace pemo
