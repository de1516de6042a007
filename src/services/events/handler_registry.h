#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/tracked.h"

namespace pemo {

/// Tells the handlers of one owner apart: a member pointer, or the token given with a lambda.
class HandlerName {
 public:
  HandlerName(const char* token) : HandlerName(std::string_view(token)) {}
  HandlerName(const std::string& token) : HandlerName(std::string_view(token)) {}
  HandlerName(std::string_view token) : bytes_(token) {}
  template <class Function, class Class>
  HandlerName(Function Class::* member)
      : bytes_(reinterpret_cast<const char*>(&member), sizeof member), isMember_(true) {}

  bool operator==(const HandlerName&) const = default;

 private:
  std::string bytes_;
  bool isMember_ = false;
};

/// Lists of handlers by id, with the type of their argument erased. A registration dies with its
/// owner, and a handler that throws is logged and keeps no other from running.
class HandlerRegistry {
 public:
  using Call = std::function<void(const void* message)>;

  enum class Repeats { refused, allowed };

  /// What a dispatch makes of registrations that are removed while it runs.
  enum class Walk {
    snapshot,    ///< They are still called.
    live,        ///< They are not called.
    byPosition,  ///< They are not called, and the walk keeps its index while the rest move up.
  };

  HandlerRegistry(Log& log, Repeats repeats) : log_(log), repeats_(repeats) {}

  void add(int id, const Tracked& owner, HandlerName name, Call call);
  /// Removes the first such registration; false if there is none.
  bool remove(int id, const Tracked& owner, const HandlerName& name);
  void removeOwner(const Tracked& owner);
  void clear();

  bool has(int id) const;
  /// The registrations whose owners are alive.
  std::size_t count() const;

  /// Calls the handlers of `id` in the order of registration. `what` names the message in errors.
  void dispatch(int id, const void* message, Walk walk, std::string_view what);

 private:
  struct Registration {
    Weak<const Tracked> owner;
    HandlerName name;
    Call call;
    bool removed = false;
  };
  /// Shared with a running dispatch, so that a handler may remove itself.
  using List = std::vector<std::shared_ptr<Registration>>;

  static List::iterator find(List& list, const Tracked& owner, const HandlerName& name);
  void sweep(List& list) const;

  Log& log_;
  Repeats repeats_;
  std::map<int, List> lists_;
  int dispatchDepth_ = 0;
};

}  // namespace pemo
