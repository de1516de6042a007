/*
 * Maps names to factories and builds a screen on request, passing the opener's argument through
 * unread.
 */
#include "ui/screen_registry.h"

#include "base/error.h"
#include "base/log.h"

namespace pemo {

std::unique_ptr<UIBase> UI::make(Context& context, std::string_view name,
                                 const std::any& argument) const {
  const auto entry = entries_.find(name);
  if (entry != entries_.end()) return entry->second.make(context, argument);
  context.log.print("pushLayer_ fail, layer not found ! {}", name);
  return nullptr;
}

void UI::insert(std::string name, Entry entry) {
  // Checked before the insertion because emplace would silently keep the first entry and drop the
  // second.
  require(!entries_.contains(name), "two screens are registered as {}", name);
  entries_.emplace(std::move(name), std::move(entry));
}

}  // namespace pemo
