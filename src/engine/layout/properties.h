#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/json.h"

namespace pemo::layout {

/// The keys of one node, merged from its include, its styles, its own description and overrides.
/// It notes which keys have been read: the rest are unknown to the node's type.
class Properties {
 public:
  Properties(const Json& description, Size parentSize)
      : description_(description), parentSize_(parentSize) {}

  Size parentSize() const { return parentSize_; }
  /// Adds a key or replaces its value. Both must outlive this object.
  void set(std::string_view key, const Json& value);

  /// Null when the key is absent or has been set to null.
  const Json* find(std::string_view key);
  const Json& at(std::string_view key);
  template <class T>
  auto get(std::string_view key, const T& fallback) {
    Json holder;
    if (const Json* value = find(key)) holder.set(key, *value);
    return holder.get(key, fallback);
  }

  /// Rejects the first key that nobody has read.
  void rejectUnread() const;

 private:
  struct Entry {
    std::string_view key;
    const Json* value = nullptr;
    bool read = false;
  };

  const Json& description_;
  Size parentSize_;
  std::vector<Entry> entries_;
};

}  // namespace pemo::layout
