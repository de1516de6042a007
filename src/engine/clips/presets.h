#pragma once

#include <string_view>
#include <vector>

#include "engine/clips/keyframes.h"

namespace pemo {

class Json;

/// The curves of a ready-made motion such as "pulse", starting at 0; none if there is no such
/// preset. `parameters` is an object, in which an unknown member is an error.
std::vector<Curve> presetCurves(std::string_view name, const Json& parameters);

}  // namespace pemo
