#pragma once

#include <string_view>

#include "base/json.h"

namespace pemo {

class Driver;

/// Carries out one line of hall-drive's input and gives its answer.
Json runCommand(Driver& driver, std::string_view line);

}  // namespace pemo
