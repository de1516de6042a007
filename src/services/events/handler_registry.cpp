/*
 * Keeps handlers in one list per id and calls them in order when a message for that id is
 * dispatched. Registrations are shared pointers, so the list and a running walk can hold the same
 * one, and its `removed` flag tells the walk about a removal. Entries with dead owners are skipped
 * at once but erased only when no dispatch is running.
 */
#include "services/events/handler_registry.h"

#include <algorithm>

namespace pemo {

void HandlerRegistry::add(int id, const Tracked& owner, HandlerName name, Call call) {
  List& list = lists_[id];
  sweep(list);
  if (repeats_ == Repeats::refused && find(list, owner, name) != list.end()) {
    log_.debug("eventTag = {} has reg !", id);
    return;
  }
  list.push_back(
      std::make_shared<Registration>(Registration{owner, std::move(name), std::move(call)}));
}

bool HandlerRegistry::remove(int id, const Tracked& owner, const HandlerName& name) {
  // Asking `has` first keeps `lists_[id]` below from creating an empty list for an unknown id.
  if (!has(id)) {
    log_.debug("unRegEvent fail, can't find the eventTag, eventTag = {}", id);
    return false;
  }
  List& list = lists_[id];
  const auto found = find(list, owner, name);
  if (found == list.end()) {
    log_.debug("unRegEvent fail, eventTag = {}", id);
    return false;
  }
  (*found)->removed = true;
  list.erase(found);
  return true;
}

void HandlerRegistry::removeOwner(const Tracked& owner) {
  for (auto& [id, list] : lists_) {
    // The flag is set before the erase because a running dispatch may still hold these entries in
    // its snapshot.
    for (const auto& entry : list) entry->removed = entry->owner.get() == &owner;
    std::erase_if(list, [](const auto& entry) { return entry->removed; });
    sweep(list);
  }
}

void HandlerRegistry::clear() {
  for (auto& [id, list] : lists_) {
    for (const auto& entry : list) entry->removed = true;
    list.clear();
  }
}

bool HandlerRegistry::has(int id) const {
  const auto found = lists_.find(id);
  return found != lists_.end() &&
         std::ranges::any_of(found->second, [](const auto& entry) { return bool{entry->owner}; });
}

std::size_t HandlerRegistry::count() const {
  std::size_t alive = 0;
  for (const auto& [id, list] : lists_) {
    alive += std::ranges::count_if(list, [](const auto& entry) { return bool{entry->owner}; });
  }
  return alive;
}

void HandlerRegistry::dispatch(int id, const void* message, Walk walk, std::string_view what) {
  const auto found = lists_.find(id);
  if (found == lists_.end()) return;
  sweep(found->second);

  const List snapshot = found->second;
  const List& list = walk == Walk::byPosition ? found->second : snapshot;
  ++dispatchDepth_;
  // The size is read again on each pass, since by position the list can change underneath. With A,
  // B, C, if A removes itself, B moves to place 0 and the walk goes on at place 1 with C.
  for (std::size_t place = 0; place < list.size(); ++place) {
    // This copy keeps the registration, and the call being run, alive when the handler removes
    // itself.
    const std::shared_ptr<Registration> entry = list[place];
    if (!entry->owner || (entry->removed && walk != Walk::snapshot)) continue;
    log_.guard(what, [&] { entry->call(message); });
  }
  --dispatchDepth_;
}

HandlerRegistry::List::iterator HandlerRegistry::find(List& list, const Tracked& owner,
                                                      const HandlerName& name) {
  return std::ranges::find_if(
      list, [&](const auto& entry) { return entry->owner.get() == &owner && entry->name == name; });
}

/// Frees what dead owners left behind, unless that could shift a walk under way.
void HandlerRegistry::sweep(List& list) const {
  if (dispatchDepth_ == 0) std::erase_if(list, [](const auto& entry) { return !entry->owner; });
}

}  // namespace pemo
