#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>

#include "games/game.h"

namespace pemo {

class DAPlayerBase;

/// The events of component games. A game declares further ones as structs of its own.
namespace game_event {

/// The game is about to be torn down.
struct onClear {};
struct onPlayerJoin {
  DAPlayerBase& player;
};
/// The player is no longer in the game's data, and is freed after this event.
struct onPlayerLeave {
  DAPlayerBase& player;
};
struct onPlayerReady {
  DAPlayerBase& player;
};
/// A player is ready, or the wait overlay's time is up.
struct onGameReady {};
/// The player has been given another table.
struct onChangeRoom {};

// The game itself posts these.

struct onEnterRoom {};
struct onGameStart {};
struct onPlayerBet {
  DAPlayerBase& player;
  std::int64_t bet = 0;
};

}  // namespace game_event

/// The handlers of game events that one object has. They do not override each other: all run, in
/// the order given, so a base class's come before those of the class derived from it.
class GameEventHandlers {
 public:
  /// `on(&UIMain::onUpdateBetScore)`: the handler's parameter names the event.
  template <class Self, class Event>
  void on(void (Self::*handler)(const Event&)) {
    on<Event>(std::bind_front(handler, static_cast<Self*>(this)));
  }
  /// `on<onRoundEnd>(&UIMenu::unlock)`, for a handler that ignores the event.
  template <class Event, class Self>
  void on(void (Self::*handler)()) {
    on<Event>(std::bind_front(handler, static_cast<Self*>(this)));
  }
  /// `on<onRoundEnd>(lambda)`. The lambda takes the event or nothing.
  template <class Event, class Lambda>
    requires std::is_class_v<Lambda>
  void on(Lambda handler) {
    handlers_.push_back([handler = std::move(handler)](GameEvent any) {
      const Event* event = any.as<Event>();
      if (!event) return;
      if constexpr (std::invocable<const Lambda&, const Event&>) {
        handler(*event);
      } else {
        handler();
      }
    });
  }

 protected:
  void deliver(GameEvent event) const {
    // By index: a handler may add others, which wait for the next event.
    for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) handlers_[i](event);
  }

 private:
  std::deque<std::function<void(GameEvent)>> handlers_;
};

}  // namespace pemo
