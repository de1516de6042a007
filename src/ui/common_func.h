#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace pemo {

struct Settings;

/// Whether a layout's root takes the size of the screen.
enum class Adapt { no, yes };

/// Small things that many screens need.
namespace CommonFunc {

/// ".layout" is appended to a path that lacks it.
std::unique_ptr<Node> loadWidgetByName(Stage& stage, std::string_view path,
                                       Adapt adapt = Adapt::no);
/// Depth first, `root` itself included.
Node* seekNodeByName(Node& root, std::string_view name);

/// Whether an account name or a password is of an allowed length: 6 to 25 bytes.
bool getWordIsFix(std::string_view text);

/// The picture of a head id from the server. Anything but the number of a picture gives the first.
std::string headPicture(const Stage& stage, std::string_view headId);
/// A head in its frame, both centred on the node's origin. The head has tag 10.
std::unique_ptr<Node> createHeadIcon(Stage& stage, std::string_view headId);

std::string customerServiceUrl(const Settings& settings, std::optional<std::uint64_t> roleId = {});

}  // namespace CommonFunc
}  // namespace pemo
