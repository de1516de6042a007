/*
 * Turns numbers and texts into message bytes and back. The typed reads and writes go through
 * `readNumber` and `writeNumber`, which settle the byte order, and these through `read_bytes` and
 * `write_bytes`, which move the position. Reads and writes share that position, so a codec that
 * has just appended has nothing left to read; its bytes need a new codec.
 */
#include "protocol/byte_array.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pemo {

static_assert(std::endian::native == std::endian::little,
              "Messages are little-endian, and a codec uses the machine's order by default");

// The position never passes the end, so an empty buffer is at 0 and the new bytes are read from
// their front.
void ByteArray::setBytes(std::string_view bytes) {
  if (bytes_.empty()) {
    bytes_ = bytes;
  }
}

std::string ByteArray::toString(int radix, std::string_view separator) const {
  // The widths fit the largest byte, 255: 377, 255 or FF. A byte of 10 gives 012, 010 or 0A.
  const char* format = radix == 8 ? "{:03o}{}" : radix == 10 ? "{:03d}{}" : "{:02X}{}";
  std::string text;
  for (const unsigned char byte : bytes_) {
    text += fmt::format(fmt::runtime(format), byte, separator);
  }
  return text;
}

void ByteArray::requireAvailable(std::size_t count) const {
  // Comparing with what is left, not adding `count` to the position, keeps a huge count from
  // overflowing the sum.
  if (count > getBytesAvailable()) {
    throw EndOfData(fmt::format("End of file was encountered. pos: {}, length: {}.", position_ + 1,
                                bytes_.size()));
  }
}

std::string_view ByteArray::read_bytes(std::size_t count) {
  requireAvailable(count);
  // `std::exchange` gives the old position, where the view starts, while moving on. The check
  // comes first, so a failed read leaves the position alone.
  return {bytes_.data() + std::exchange(position_, position_ + count), count};
}

template <class T>
T ByteArray::readNumber() {
  std::array<char, sizeof(T)> raw;
  read_bytes(raw.size()).copy(raw.data(), raw.size());
  if (order_ != std::endian::native) {
    // In big-endian order the bytes 01 02 become 02 01, which this machine reads as 258.
    std::reverse(raw.begin(), raw.end());
  }
  return std::bit_cast<T>(raw);
}

std::uint8_t ByteArray::read_uchar() { return readNumber<std::uint8_t>(); }
std::int16_t ByteArray::read_int16() { return readNumber<std::int16_t>(); }
std::uint16_t ByteArray::read_uint16() { return readNumber<std::uint16_t>(); }
std::int32_t ByteArray::read_int() { return readNumber<std::int32_t>(); }
std::uint32_t ByteArray::read_uint() { return readNumber<std::uint32_t>(); }
std::int64_t ByteArray::read_int64() { return readNumber<std::int64_t>(); }
std::uint64_t ByteArray::read_uint64() { return readNumber<std::uint64_t>(); }
float ByteArray::read_float() { return readNumber<float>(); }
double ByteArray::read_double() { return readNumber<double>(); }
// The length is consumed before the text is checked, so a text cut short throws with the position
// already past its length.
std::string ByteArray::read_string() { return std::string(read_bytes(read_uint16())); }

void ByteArray::write_bytes(std::string_view bytes) {
  // Overwrites what follows the position and grows the buffer as needed: 5 bytes written at
  // position 2 of 4 make 7. At the end it appends.
  bytes_.replace(position_, bytes.size(), bytes);
  position_ += bytes.size();
}

template <class T>
void ByteArray::writeNumber(T value) {
  auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
  if (order_ != std::endian::native) {
    std::reverse(raw.begin(), raw.end());
  }
  write_bytes({raw.data(), raw.size()});
}

void ByteArray::write_uchar(std::uint8_t value) { writeNumber(value); }
void ByteArray::write_int16(std::int16_t value) { writeNumber(value); }
void ByteArray::write_uint16(std::uint16_t value) { writeNumber(value); }
void ByteArray::write_int(std::int32_t value) { writeNumber(value); }
void ByteArray::write_uint(std::uint32_t value) { writeNumber(value); }
void ByteArray::write_int64(std::int64_t value) { writeNumber(value); }
void ByteArray::write_uint64(std::uint64_t value) { writeNumber(value); }
void ByteArray::write_float(float value) { writeNumber(value); }
void ByteArray::write_double(double value) { writeNumber(value); }

void ByteArray::write_count(std::size_t count) {
  // Checked before the cast, which would turn 65,536 into 0.
  require(std::in_range<std::uint16_t>(count), "A text or list of {} is too long to send", count);
  write_uint16(static_cast<std::uint16_t>(count));
}

void ByteArray::write_string(std::string_view text) {
  // The length counts bytes, not characters.
  write_count(text.size());
  write_bytes(text);
}

}  // namespace pemo
