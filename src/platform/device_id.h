#pragma once

#include <string>

namespace pemo {

class KeyValueStore;

/// 32 letters and digits and then a hex number, all from the system's secure random source: the id
/// is what signs a guest in.
std::string RandomDeviceOnleyID();

/// The id of a device whose host gives none. It is made once and kept for good.
std::string storedDeviceId(KeyValueStore& store);

}  // namespace pemo
