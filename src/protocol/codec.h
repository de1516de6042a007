/*
 * Gives every kind of field a `read` and a `write` of the same form, so that calling code need not
 * tell the kinds apart. Numbers and strings go straight to the `ByteArray`, enumerations travel as
 * 32-bit ints, records call their own `decode` and `encode`, and lists put a 16-bit count before
 * their elements.
 */
#pragma once

#include <cstring>
#include <type_traits>

#include "protocol/record.h"

/// How the generated records read and write each kind of field.
namespace pemo::wire {

inline void read(ByteArray& stream, std::uint8_t& value) { value = stream.read_uchar(); }
inline void read(ByteArray& stream, std::uint16_t& value) { value = stream.read_uint16(); }
inline void read(ByteArray& stream, std::int32_t& value) { value = stream.read_int(); }
inline void read(ByteArray& stream, std::int64_t& value) { value = stream.read_int64(); }
inline void read(ByteArray& stream, std::uint64_t& value) { value = stream.read_uint64(); }
inline void read(ByteArray& stream, double& value) { value = stream.read_double(); }
inline void read(ByteArray& stream, std::string& value) { value = stream.read_string(); }

inline void write(ByteArray& stream, std::uint8_t value) { stream.write_uchar(value); }
inline void write(ByteArray& stream, std::uint16_t value) { stream.write_uint16(value); }
inline void write(ByteArray& stream, std::int32_t value) { stream.write_int(value); }
inline void write(ByteArray& stream, std::int64_t value) { stream.write_int64(value); }
inline void write(ByteArray& stream, std::uint64_t value) { stream.write_uint64(value); }
inline void write(ByteArray& stream, double value) { stream.write_double(value); }
inline void write(ByteArray& stream, const std::string& value) { stream.write_string(value); }

template <WireEnum E>
void read(ByteArray& stream, E& value) {
  // The braces refuse, at compile time, an enumeration whose underlying type could not hold every
  // 32-bit int.
  value = E{stream.read_int()};
}

template <WireEnum E>
void write(ByteArray& stream, E value) {
  stream.write_int(wireValue(value));
}

template <Record R>
void read(ByteArray& stream, R& record) {
  record.decode(stream);
}

template <Record R>
void write(ByteArray& stream, const R& record) {
  record.encode(stream);
}

/// The fewest bytes that a value takes on the wire.
template <class T>
inline constexpr std::size_t kMinSize = sizeof(T);
// An empty string still takes its two-byte length.
template <>
inline constexpr std::size_t kMinSize<std::string> = sizeof(std::uint16_t);
template <Record R>
inline constexpr std::size_t kMinSize<R> = R::kMinSize;

/// Integers without padding between them lie in memory as they do on the wire.
template <class T>
concept Flat = std::has_unique_object_representations_v<T>;

// Overloads for element types must stand above the list templates: argument-dependent lookup
// searches `pemo` for the `ByteArray`, not `pemo::wire`, so later ones would not be found.
template <class T>
void read(ByteArray& stream, std::vector<T>& list) {
  const std::size_t count = stream.read_uint16();
  // Checked before the resize, so a short body cannot make the list allocate for a false count:
  // 65,535 doubles need 524,280 bytes to be there. Elements of varying size may still run out
  // later.
  stream.requireAvailable(count * kMinSize<T>);
  list.resize(count);
  // A flat record must declare its members in wire order for this copy to match the loop below.
  // Doubles are not `Flat` and take the loop.
  if constexpr (Flat<T>) {
    // An empty vector may have a null `data()`, which `memcpy` must not get even for 0 bytes.
    if (count > 0 && stream.getEndian() == std::endian::native) {
      const std::string_view bytes = stream.read_bytes(count * sizeof(T));
      std::memcpy(list.data(), bytes.data(), bytes.size());
      return;
    }
  }
  for (T& element : list) {
    read(stream, element);
  }
}

template <class T>
void write(ByteArray& stream, const std::vector<T>& list) {
  stream.write_count(list.size());
  for (const T& element : list) {
    write(stream, element);
  }
}

template <Record R>
void recode(ByteArray& from, ByteArray& to) {
  R record;
  // Decoding ends before encoding starts, so a short body leaves `to` untouched.
  record.decode(from);
  record.encode(to);
}

}  // namespace pemo::wire
