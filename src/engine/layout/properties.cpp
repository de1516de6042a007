/*
 * Keeps one entry per key, the last one set, and marks entries as they are looked up.
 */
#include "engine/layout/properties.h"

#include <algorithm>

#include <fmt/format.h>

namespace pemo::layout {

// A replaced key moves to the end and is unread again. A null only erases, so a later source can
// cancel an earlier key.
void Properties::set(std::string_view key, const Json& value) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
  if (!value.isNull()) entries_.push_back({key, &value});
}

const Json* Properties::find(std::string_view key) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry == entries_.end()) return nullptr;
  entry->read = true;
  return entry->value;
}

const Json& Properties::at(std::string_view key) {
  const Json* value = find(key);
  if (!value) description_.reject(fmt::format("\"{}\" is missing", key));
  return *value;
}

void Properties::rejectUnread() const {
  for (const Entry& entry : entries_) {
    if (!entry.read) entry.value->reject(fmt::format("unknown key \"{}\"", entry.key));
  }
}

}  // namespace pemo::layout
