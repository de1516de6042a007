#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace pemo {

inline constexpr std::endian BA_ENDIAN_LITTLE = std::endian::little;
inline constexpr std::endian BA_ENDIAN_BIG = std::endian::big;

/// A read wanted more bytes than the buffer had left.
class EndOfData : public Error {
 public:
  using Error::Error;
};

/// Reads and writes message bodies: a buffer and one position, which both move on.
class ByteArray {
 public:
  explicit ByteArray(std::endian order = std::endian::native) : order_(order) {}
  /// A codec that reads `bytes` from the start.
  explicit ByteArray(std::string bytes) : bytes_(std::move(bytes)) {}

  void setEndian(std::endian order = std::endian::native) { order_ = order; }
  std::endian getEndian() const { return order_; }

  /// Fills an empty codec; one that holds bytes stays as it is.
  void setBytes(std::string_view bytes);
  /// The whole buffer, whatever the position.
  const std::string& getBytes() const { return bytes_; }
  /// The bytes from the position on, without moving it.
  std::string_view unread() const { return std::string_view(bytes_).substr(position_); }
  std::size_t getBytesAvailable() const { return bytes_.size() - position_; }
  std::size_t getLength() const { return bytes_.size(); }
  /// Each byte in radix 8, 10 or (for any other) 16, followed by `separator`.
  std::string toString(int radix = 16, std::string_view separator = " ") const;

  /// Throws `EndOfData` unless `count` bytes remain, as every read does.
  void requireAvailable(std::size_t count) const;

  std::uint8_t read_uchar();
  std::int16_t read_int16();
  std::uint16_t read_uint16();
  std::int32_t read_int();
  std::uint32_t read_uint();
  std::int64_t read_int64();
  std::uint64_t read_uint64();
  float read_float();
  double read_double();
  std::string read_string();
  /// The view lasts until the next write.
  std::string_view read_bytes(std::size_t count);

  void write_uchar(std::uint8_t value);
  void write_int16(std::int16_t value);
  void write_uint16(std::uint16_t value);
  void write_int(std::int32_t value);
  void write_uint(std::uint32_t value);
  void write_int64(std::int64_t value);
  void write_uint64(std::uint64_t value);
  void write_float(float value);
  void write_double(double value);
  /// The length of a text or a list. Throws an `Error` for more than 65,535.
  void write_count(std::size_t count);
  void write_string(std::string_view text);
  void write_bytes(std::string_view bytes);

 private:
  template <class T>
  T readNumber();
  template <class T>
  void writeNumber(T value);

  std::string bytes_;
  std::size_t position_ = 0;
  std::endian order_ = std::endian::native;
};

}  // namespace pemo
