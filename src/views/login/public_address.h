#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/context.h"

namespace pemo {

/// The first four runs of digits that single dots join.
std::optional<std::string> findAddress(std::string_view text);

/// Asks the services of `GET_IP_LIST` in turn for the player's public address, unless it is known,
/// and raises `getIpSuccess` when one has told it.
void getIpAddr(Context& context);

}  // namespace pemo
