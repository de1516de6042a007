#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "services/events/handler_registry.h"

namespace pemo {

/// How handlers sign up with `MsgEvent` and `NetEvent`. A registration lasts until it is removed or
/// its owner dies. `Bus::idOf<Message>()` gives the id under which a message type is listed.
template <class Bus>
class Subscriptions {
 public:
  /// `regEvent(this, &X::onFoo)`: the handler's parameter names the message.
  template <class Owner, class Class, class Message>
  void regEvent(Owner* owner, void (Class::*handler)(const Message&)) {
    add<Message>(*owner, handler, [owner, handler](const void* message) {
      (owner->*handler)(*static_cast<const Message*>(message));
    });
  }

  /// `regEvent<foo>(this, &X::refresh)`, for a handler that ignores the message.
  template <class Message, class Owner, class Class>
  void regEvent(Owner* owner, void (Class::*handler)()) {
    add<Message>(*owner, handler, [owner, handler](const void*) { (owner->*handler)(); });
  }

  /// `regEvent<foo>(this, "token", lambda)`. The lambda takes the message or nothing. The token is
  /// its identity: while it is registered, another lambda with that token is a repeat.
  template <class Message, class Lambda>
  void regEvent(const Tracked* owner, std::string_view token, Lambda handler) {
    add<Message>(*owner, token, [handler = std::move(handler)](const void* message) mutable {
      if constexpr (std::invocable<Lambda&, const Message&>) {
        handler(*static_cast<const Message*>(message));
      } else {
        handler();
      }
    });
  }

  /// False if there was no such registration.
  template <class Class, class Message>
  bool unRegEvent(const Tracked* owner, void (Class::*handler)(const Message&)) {
    return unRegEvent<Message>(owner, HandlerName(handler));
  }

  /// `unRegEvent<foo>(this, &X::refresh)` or `unRegEvent<foo>(this, "token")`.
  template <class Message>
  bool unRegEvent(const Tracked* owner, const HandlerName& name) {
    return registry_.remove(id<Message>(), *owner, name);
  }

  void unRegEventByTarget(const Tracked* owner) { registry_.removeOwner(*owner); }
  void unRegAllEvents() { registry_.clear(); }

  /// The registrations whose owners are alive.
  std::size_t registrationCount() const { return registry_.count(); }

 protected:
  Subscriptions(Log& log, HandlerRegistry::Repeats repeats) : registry_(log, repeats) {}
  ~Subscriptions() = default;

  HandlerRegistry& registry() { return registry_; }

 private:
  template <class Message>
  int id() {
    return static_cast<Bus*>(this)->template idOf<Message>();
  }

  template <class Message>
  void add(const Tracked& owner, HandlerName name, HandlerRegistry::Call call) {
    registry_.add(id<Message>(), owner, std::move(name), std::move(call));
  }

  HandlerRegistry registry_;
};

}  // namespace pemo
