/*
 * Keeps handlers in a map by name and runs one when its name is called, as long as its owner
 * lives.
 */
#include "platform/host_callbacks.h"

#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/num_ex.h"

namespace pemo {

std::string HostCallbacks::Arguments::text(std::size_t index) const {
  return index < values.size() ? values[index] : std::string();
}

int HostCallbacks::Arguments::number(std::size_t index) const {
  const auto value = NumEx::parseInteger(text(index));
  // The parsed value may be wider than `int`, so its range is checked before the cast. The message
  // counts from 1: index 0 is "argument 1".
  require(value && std::in_range<int>(*value), "argument {} is no whole number", index + 1);
  return static_cast<int>(*value);
}

void HostCallbacks::add(const Tracked& owner, std::string name, Handler handler) {
  entries_[std::move(name)] = {owner, std::move(handler)};
}

bool HostCallbacks::call(std::string_view name, std::vector<std::string> arguments) {
  const auto entry = entries_.find(name);
  // An entry outlives its owner, but then counts as unknown.
  if (entry == entries_.end() || !entry->second.owner) return false;
  const Handler handler = entry->second.handler;  // It may replace itself.
  log_.guard(name, [&] { handler({std::move(arguments)}); });
  return true;
}

}  // namespace pemo
