#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pemo {

/// A JSON value. A parsed value remembers where it stood, so that reading it as the wrong kind
/// throws an `Error` such as "res/a.layout: /children/2/size: expected an array".
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;  ///< In the order written.

  Json() = default;
  Json(bool value) : value_(value) {}
  template <std::integral T>
  Json(T value) : value_(static_cast<std::int64_t>(value)) {}
  Json(std::uint64_t value);
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}

  /// Parses `text`, in which comments are allowed. `source` names it in errors.
  static Json parse(std::string_view text, std::string_view source);
  static std::optional<Json> tryParse(std::string_view text);
  /// On one line, or indented. Invalid UTF-8 is written as a replacement mark.
  std::string dump(bool indented = false) const;

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  /// An integer above the range of `std::int64_t`, which only `asUint64` gives exactly.
  bool isHugeInteger() const { return std::holds_alternative<std::uint64_t>(value_); }
  bool isNumber() const {
    return isInteger() || isHugeInteger() || std::holds_alternative<double>(value_);
  }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isObject() const { return std::holds_alternative<Object>(value_); }

  bool asBool() const;
  int asInt() const;
  std::int64_t asInt64() const;
  std::uint64_t asUint64() const;
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  const std::string& asString() const;
  const Array& items() const;
  const Object& members() const;

  /// The member `key`; null when there is none or this is no object.
  const Json* find(std::string_view key) const;
  /// A member or an element that must be there.
  const Json& at(std::string_view key) const;
  const Json& at(std::size_t index) const;

  /// The member `key`, or `fallback` when it is absent or null.
  bool get(std::string_view key, bool fallback) const;
  int get(std::string_view key, int fallback) const;
  std::int64_t get(std::string_view key, std::int64_t fallback) const;
  float get(std::string_view key, float fallback) const;
  double get(std::string_view key, double fallback) const;
  std::string get(std::string_view key, const char* fallback) const;
  std::string get(std::string_view key, const std::string& fallback) const;

  /// Adds or replaces a member; a null value becomes an object first.
  Json& set(std::string_view key, Json value);
  /// Appends an element; a null value becomes an array first.
  Json& push(Json value);

  /// Throws an `Error` that names this value's source and place.
  [[noreturn]] void reject(std::string_view why) const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  struct Place;

  const Json* present(std::string_view key) const;

  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array,
               Object>
      value_;
  std::shared_ptr<const Place> place_;
};

}  // namespace pemo
