#pragma once

#include <typeinfo>

namespace pemo {

class Tracked;

/// A game event of any type, for as long as it is being delivered. Any struct can be one.
class GameEvent {
 public:
  template <class Event>
  GameEvent(const Event& event) : type_(typeid(Event)), event_(&event) {}

  /// Null if it is of another type.
  template <class Event>
  const Event* as() const {
    return type_ == typeid(Event) ? static_cast<const Event*>(event_) : nullptr;
  }

 private:
  const std::type_info& type_;
  const void* event_;
};

/// The events that the manager posts. A game needs no handler for any of them.
namespace game_event {
/// A component game has just been built. Games also post it between rounds.
struct onGameReset {};
/// The room was entered again after a reconnect.
struct onReconnectSuccess {};
/// The player has asked to leave, and may yet stay.
struct unRegisterSchedulerJP {};
}  // namespace game_event

/// What the manager requires of a running game. `GameBase` and `GameNode` are the two kinds.
class Game {
 public:
  /// Every handler has run when this returns.
  virtual void post(GameEvent event) = 0;
  virtual void clearAllCo() = 0;
  /// Ends the game's work and takes it off the screen.
  virtual void clear() = 0;
  /// The owner of the game's message handlers.
  virtual const Tracked& handlerOwner() const = 0;

 protected:
  ~Game() = default;
};

}  // namespace pemo
