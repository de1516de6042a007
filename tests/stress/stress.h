#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "base/tracked.h"
#include "protocol/catalogue.h"
#include "tests/support/world.h"

namespace pemo {

class Widget;

/// A part of the app that a stress test works on.
struct Place {
  std::string name;
  /// From a fresh start to where the place is entered from: the login screen or the hall.
  std::function<void(World&)> toBase;
  std::function<void(World&)> enter;
  /// It, or something that it opened, is still open.
  std::function<bool(World&)> isThere;
  /// Closes it and whatever it opened. False if the base is gone, as after a logout.
  std::function<bool(World&)> leave;
};

inline void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

/// Every registered screen, opened by name from where the registry says, and the login screen,
/// the hall, the bank with its password given, and each slot.
std::vector<Place> places();

/// How long a round lasts: short in `./dev test`, full in `./dev fuzz`.
enum class Round { brief, full };

/// Plays one brief round from a fixed seed. With HALL_STRESS_SECONDS set, as `./dev fuzz` does, it
/// plays rounds from fresh seeds for that many real seconds, and at least one: full ones if that is
/// a minute or more. It prints each seed with the kind of its round, so that HALL_STRESS_SEED and
/// HALL_STRESS_ROUND (`brief` or `full`) can play that round again.
void forEachSeed(const std::function<void(std::uint64_t seed, Round round)>& round);

/// What the app holds that a visit to a place must give back.
struct Held {
  int nodes = 0;
  std::size_t textureBytes = 0;  ///< Of what is drawn.

  /// Nothing above `before`. Less is no fault: the first visit may have left what went later.
  bool isWithin(const Held& before) const;
};

std::ostream& operator<<(std::ostream& out, const Held& held);

/// A fresh world in a place, which knows what the app held before the place was entered.
class Visit {
 public:
  Visit(const Place& place, std::uint64_t seed);

  World& world() { return world_; }
  bool isThere() { return place_.isThere(world_); }
  /// The server's records that the client listens for in the place and not at its base; all that
  /// it listens for where the place adds none, as the hall does.
  const std::vector<const RecordInfo*>& ownRecords() const { return ownRecords_; }

  /// Whether the topmost screen, or the scene during a game, has a button anywhere, shown or not.
  bool offersAButton();

  enum class Server { honest, forging };

  /// Unless the player has gone elsewhere: goes back to the base and expects the app to hold no
  /// more than it held before. With an honest server, the coins that the client shows must also be
  /// the server's once the connection is quiet.
  void expectNothingLeft(Server server);

 private:
  const Place& place_;
  World world_;
  Held before_;
  std::vector<std::string> pathsBefore_;
  std::vector<const RecordInfo*> ownRecords_;
};

/// Touches and types at random, through real touch dispatch.
class RandomPlayer {
 public:
  RandomPlayer(World& world, RandomSource& random) : world_(world), random_(random) {}

  /// The widgets that a touch would reach now.
  std::vector<Widget*> reachable() const;
  void tapSomething();
  /// Touches and lets go between two frames: `preferred` when a touch would reach it, else any
  /// button that one would, or any widget where there is none. Gives what it touched, if anything.
  Weak<Widget> flick(const Weak<Widget>& preferred = {});
  void tapAnywhere();
  void dragAnywhere();

 private:
  Vec2 anywhere();

  World& world_;
  RandomSource& random_;
};

}  // namespace pemo
