/*
 * Turns JSON text into a tree of values and back, and reads that tree with checks. The parser's
 * events drive a builder that grows the tree in place and links each value to its parent's
 * position. The typed readers test the stored kind first, and a mismatch ends in `reject`, which
 * spells out that position. Writing converts the tree to the library's ordered form.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace pemo {

// One step on the way from the root to a value. Links lead only upward, so they form no cycle, and
// a copied value can name its place after its tree is gone.
struct Json::Place {
  std::shared_ptr<const Place> parent;
  std::string step;

  // The root's step is the source name: source `a` with the steps `b` and `2` gives `a: /b/2`.
  std::string path() const { return parent ? parent->path() + "/" + step : step + ": "; }
};

/// Builds a `Json` from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit JsonBuilder(std::string_view source) : source_(source) {}

  Json take() { return std::move(root_); }

  bool null() override { return add({}); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override { return add(value); }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::Object{}); }
  bool start_array(std::size_t) override { return open(Json::Array{}); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(std::string& name) override {
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& why) override {
    // What follows the semicolon quotes the text, which may be confidential.
    std::string_view what = why.what();
    what.remove_prefix(what.find("] ") + 2);
    fail("{}: {}", source_, what.substr(0, what.find("; last read")));
  }

 private:
  static constexpr std::size_t kDepthLimit = 128;

  // Hangs `value` under the innermost open container, or makes it the root, and returns it where
  // it now lies. An element's step is the array's size before the append, so the first is `0`. A
  // repeated key is appended too, and `find` gives the first.
  Json& insert(Json value) {
    if (open_.empty()) {
      value.place_ = std::make_shared<Json::Place>(nullptr, std::string(source_));
      return root_ = std::move(value);
    }
    Json& parent = *open_.back();
    if (auto* array = std::get_if<Json::Array>(&parent.value_)) {
      value.place_ = std::make_shared<Json::Place>(parent.place_, std::to_string(array->size()));
      return array->emplace_back(std::move(value));
    }
    value.place_ = std::make_shared<Json::Place>(parent.place_, key_);
    return std::get<Json::Object>(parent.value_).emplace_back(key_, std::move(value)).second;
  }

  bool add(Json value) {
    insert(std::move(value));
    return true;
  }

  // The container enters the tree empty and is filled through the pointer kept here. The limit
  // also bounds the recursion of `exported` and `path` over a freshly parsed tree: 128 levels
  // pass, one more fails.
  bool open(Json container) {
    require(open_.size() < kDepthLimit, "{}: nested too deeply", source_);
    open_.push_back(&insert(std::move(container)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::string_view source_;
  Json root_;
  // Containers not yet closed, outermost first. The pointers stay valid because only the last
  // container grows: a parent's storage can move only after its open child was popped.
  std::vector<Json*> open_;
  // Used up as soon as the value arrives, so a nested object may overwrite it.
  std::string key_;
};

namespace {

// Both integer kinds are tested before `isNumber`, which is true for them too; as doubles, large
// ones would lose digits.
nlohmann::ordered_json exported(const Json& value) {
  if (value.isBool()) return value.asBool();
  if (value.isInteger()) return value.asInt64();
  if (value.isHugeInteger()) return value.asUint64();
  if (value.isNumber()) return value.asDouble();
  if (value.isString()) return value.asString();
  if (value.isArray()) {
    auto array = nlohmann::ordered_json::array();
    for (const Json& item : value.items()) array.push_back(exported(item));
    return array;
  }
  if (value.isObject()) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, member] : value.members()) object[key] = exported(member);
    return object;
  }
  return nullptr;
}

}  // namespace

// Gives each integer one form, since equality compares the stored kind too: a parsed 5 equals
// `Json(5)`. 9223372036854775807 is stored as signed, one more as unsigned.
Json::Json(std::uint64_t value) : value_(value) {
  if (std::in_range<std::int64_t>(value)) value_ = static_cast<std::int64_t>(value);
}

// The result of `sax_parse` can be ignored because `parse_error` throws. Strict mode refuses
// further text after the value.
Json Json::parse(std::string_view text, std::string_view source) {
  JsonBuilder builder(source);
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return builder.take();
}

std::optional<Json> Json::tryParse(std::string_view text) {
  try {
    return parse(text, "JSON");
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string Json::dump(bool indented) const {
  return exported(*this).dump(indented ? 2 : -1, ' ', false,
                              nlohmann::json::error_handler_t::replace);
}

bool Json::asBool() const {
  if (!isBool()) reject("expected true or false");
  return std::get<bool>(value_);
}

int Json::asInt() const {
  const std::int64_t value = asInt64();
  if (!std::in_range<int>(value)) reject("number out of range");
  return static_cast<int>(value);
}

std::int64_t Json::asInt64() const {
  if (isInteger()) return std::get<std::int64_t>(value_);
  const double value = asDouble();
  // 3.0 passes, 3.5 does not. NaN fails the first test; infinity and huge integers fail the
  // second, without which the cast would be undefined.
  if (value != std::floor(value) || std::abs(value) >= 0x1p63) reject("expected a whole number");
  return static_cast<std::int64_t>(value);
}

std::uint64_t Json::asUint64() const {
  if (isHugeInteger()) return std::get<std::uint64_t>(value_);
  const std::int64_t value = asInt64();
  if (value < 0) reject("number out of range");
  return static_cast<std::uint64_t>(value);
}

double Json::asDouble() const {
  if (isHugeInteger()) return static_cast<double>(asUint64());
  if (!isNumber()) reject("expected a number");
  return isInteger() ? static_cast<double>(asInt64()) : std::get<double>(value_);
}

const std::string& Json::asString() const {
  if (!isString()) reject("expected a text");
  return std::get<std::string>(value_);
}

const Json::Array& Json::items() const {
  if (!isArray()) reject("expected an array");
  return std::get<Array>(value_);
}

const Json::Object& Json::members() const {
  if (!isObject()) reject("expected an object");
  return std::get<Object>(value_);
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  const auto member = std::ranges::find(members(), key, &Object::value_type::first);
  return member == members().end() ? nullptr : &member->second;
}

const Json& Json::at(std::string_view key) const {
  const Json* member = find(key);
  if (!member) reject(fmt::format("\"{}\" is missing", key));
  return *member;
}

const Json& Json::at(std::size_t index) const {
  if (index >= items().size()) reject(fmt::format("expected at least {} elements", index + 1));
  return items()[index];
}

// Lets `get` treat null as absent. A member of the wrong kind still throws there.
const Json* Json::present(std::string_view key) const {
  const Json* member = find(key);
  return member && !member->isNull() ? member : nullptr;
}

bool Json::get(std::string_view key, bool fallback) const {
  const Json* member = present(key);
  return member ? member->asBool() : fallback;
}

int Json::get(std::string_view key, int fallback) const {
  const Json* member = present(key);
  return member ? member->asInt() : fallback;
}

std::int64_t Json::get(std::string_view key, std::int64_t fallback) const {
  const Json* member = present(key);
  return member ? member->asInt64() : fallback;
}

float Json::get(std::string_view key, float fallback) const {
  return static_cast<float>(get(key, double{fallback}));
}

double Json::get(std::string_view key, double fallback) const {
  const Json* member = present(key);
  return member ? member->asDouble() : fallback;
}

// Without this overload a literal would convert to `bool` rather than to `std::string` and pick
// that `get`. `fallback` must not be null.
std::string Json::get(std::string_view key, const char* fallback) const {
  return get(key, std::string(fallback));
}

std::string Json::get(std::string_view key, const std::string& fallback) const {
  const Json* member = present(key);
  return member ? member->asString() : fallback;
}

// A replaced member keeps its position, a new one goes last. `value` keeps the place it came with,
// so its errors name where it was parsed.
Json& Json::set(std::string_view key, Json value) {
  if (isNull()) value_ = Object{};
  if (!isObject()) reject("expected an object");
  auto& object = std::get<Object>(value_);
  const auto member = std::ranges::find(object, key, &Object::value_type::first);
  if (member == object.end()) {
    object.emplace_back(key, std::move(value));
  } else {
    member->second = std::move(value);
  }
  return *this;
}

Json& Json::push(Json value) {
  if (isNull()) value_ = Array{};
  if (!isArray()) reject("expected an array");
  std::get<Array>(value_).push_back(std::move(value));
  return *this;
}

void Json::reject(std::string_view why) const {
  if (!place_) fail("{}", why);
  fail("{}{}{}", place_->path(), place_->parent ? ": " : "", why);
}

// Ignores the place but not the order of members. 1 and 1.0 differ because their kinds do.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace pemo
