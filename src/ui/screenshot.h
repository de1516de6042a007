#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "ui/context.h"

namespace pemo {

class Node;

/// Draws the screen into `name` + ".png" in the writable directory, and gives that file. Without a
/// name, the device's date and time are used.
std::optional<std::filesystem::path> ScreenshotSave(Context& context, std::string_view name = {});

/// The same for one node, such as a poster, which may be larger than the screen.
std::optional<std::filesystem::path> PartialScreenshotSave(Context& context, std::string_view name,
                                                           const Node& node);

}  // namespace pemo
