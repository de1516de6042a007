#pragma once

#include "sandbox/features/rooms.h"
#include "tests/support/world.h"

namespace pemo {

/// The sandbox's rooms.
inline sandbox::Rooms& rooms(World& world) { return world.sandbox.feature<sandbox::Rooms>(); }

/// Asks for a room and hands it to the game manager, as the hall's screens do, and settles. Signs
/// in first if nobody is signed in. Throws if the sandbox refuses the room.
void askForRoom(World& world, int roomType);
/// The same, and throws unless a game then runs.
void enterRoom(World& world, int roomType);

}  // namespace pemo
