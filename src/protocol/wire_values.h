#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace pemo {

/// The protocol's version, sent with the version check and the role login.
constexpr std::int32_t get_proto_version() { return 1; }

constexpr bool fitsWireInt(std::int64_t amount) { return std::in_range<std::int32_t>(amount); }

/// `amount` for a 32-bit field. Throws an `Error` when it does not fit.
std::int32_t toWireInt(std::int64_t amount);

template <class T>
inline constexpr bool kIsWireEnum = false;

/// An enumeration of the schema. A field of such a type holds whatever int came, named or not.
template <class T>
concept WireEnum = kIsWireEnum<T>;

template <WireEnum E>
constexpr std::int32_t wireValue(E value) {
  return static_cast<std::int32_t>(value);
}

/// Many replies mix an enumeration's values with codes of their own.
/// Not a concept: Clang checks one only after it has rejected the `operator==(int, int)` that
/// comparing an int with any plain enumerator would deduce.
template <class E, std::enable_if_t<kIsWireEnum<E>, int> = 0>
constexpr bool operator==(E value, std::int32_t code) {
  return wireValue(value) == code;
}

}  // namespace pemo
