/*
 * Expands a repeated description into separate ones and fills in their placeholders. `copiesOf`
 * fixes the count, strips the keys that steer the repetition, then gives each index its own
 * variables and offset. `filled` walks texts, arrays and objects recursively, and leaves the
 * counter of an inner repetition for that repetition's own expansion.
 */
#include "engine/layout/repetition.h"

#include <algorithm>
#include <array>

#include "engine/layout/values.h"

namespace pemo::layout {
namespace {

constexpr int kMostCopies = 1000;
constexpr std::array<std::string_view, 6> kRepetitionKeys{"repeat", "each", "from",
                                                          "as",     "step", "columns"};

std::string counterOf(const Json& description) { return description.get("as", "i"); }

/// A text that is one placeholder and nothing else becomes the value itself, of whatever kind.
Json filledText(const Json& original, const Json::Object& variables) {
  // With i = 3, "{i}" becomes the number 3, while "Slot {i}" becomes the text "Slot 3".
  std::string text = original.asString();
  for (const auto& [name, value] : variables) {
    const std::string placeholder = "{" + name + "}";
    if (text == placeholder) return value;
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at)) {
      const std::string word = value.isString() ? value.asString() : value.dump();
      text.replace(at, placeholder.size(), word);
      // Steps past the inserted word; a value that contained its own placeholder would otherwise
      // be replaced for ever.
      at += word.size();
    }
  }
  return text == original.asString() ? original : Json(text);
}

Json filledMembers(const Json& original, const Json::Object& variables) {
  Json result = original;
  for (const auto& [key, member] : original.members()) result.set(key, filled(member, variables));
  return result;
}

// The counter is "from" plus the index and starts at 1 by default, so index 2 gives 3. An object
// in "each" offers its members as variables by name; any other value is called "item".
Json::Object variablesOf(const Json& description, int index) {
  Json::Object variables{{counterOf(description), description.get("from", 1) + index}};
  if (const Json* each = description.find("each")) {
    const Json& item = each->at(static_cast<std::size_t>(index));
    if (item.isObject()) {
      variables.insert(variables.end(), item.members().begin(), item.members().end());
    } else {
      variables.emplace_back("item", item);
    }
  }
  return variables;
}

// Without columns the copies run along one line. With them, "step" is the size of a grid cell:
// index 7 in 3 columns is column 1 of row 2, so a step of [10, -20] gives (10, -40).
Vec2 offsetOf(const Json& description, int index) {
  const Json* written = description.find("step");
  const Vec2 step = written ? toVec2(*written) : Vec2{};
  const int columns = description.get("columns", 0);
  if (columns <= 0) return step * static_cast<float>(index);
  const int row = index / columns;
  return {step.x * static_cast<float>(index % columns), step.y * static_cast<float>(row)};
}

}  // namespace

Json filled(const Json& original, Json::Object variables) {
  if (original.isString()) return filledText(original, variables);
  if (original.isArray()) {
    Json::Array items;
    for (const Json& item : original.items()) items.push_back(filled(item, variables));
    return items == original.items() ? original : Json(std::move(items));
  }
  if (!original.isObject()) return original;
  // A repetition inside another has its own counter.
  if (isRepeated(original)) {
    // Dropping the outer variable of that name leaves the inner "{i}" untouched until the inner
    // copies are made. An inner "as" with another name keeps both counters usable.
    std::erase_if(variables, [&](const auto& entry) { return entry.first == counterOf(original); });
  }
  return filledMembers(original, variables);
}

bool isRepeated(const Json& description) {
  const auto has = [&](std::string_view key) {
    const Json* value = description.find(key);
    return value && !value->isNull();
  };
  return has("repeat") || has("each");
}

std::vector<Copy> copiesOf(const Json& description) {
  const Json* each = description.find("each");
  // The length of "each" takes precedence over "repeat". A count of 0 gives no copies.
  const int count = each ? static_cast<int>(each->items().size()) : description.get("repeat", 0);
  if (count < 0 || count > kMostCopies) description.reject("the number of copies is out of range");

  Json single = description;
  for (const std::string_view key : kRepetitionKeys) {
    // Null counts as absent in `isRepeated`, so a finished copy is not taken for a repetition
    // again.
    if (single.find(key)) single.set(key, {});
  }
  std::vector<Copy> copies;
  for (int index = 0; index < count; ++index) {
    copies.push_back(
        {filledMembers(single, variablesOf(description, index)), offsetOf(description, index)});
  }
  return copies;
}

}  // namespace pemo::layout
