#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace pemo {

class Node;
class QrCode;
struct Context;

/// The invitation links and posters of the screens that ask players to share the hall.
namespace Share {

/// `SHARE_URL` + "/?flag_id=<role id>&flag_type=1", which the install attribution reads back.
/// Nothing before the hall's configuration has given a share address.
std::optional<std::string> flagLink(const Context& context);
/// `SHARE_URL` + "?uid=<role id>".
std::optional<std::string> uidLink(const Context& context);

/// A QR code of `link` as wide as `holder`, centred in it.
QrCode& createUrl(Node& holder, std::string_view link);

/// A picture with the link's QR code on it, as a screen saves or shares it.
struct Poster {
  std::string background;
  float qrSide = 0;
  Vec2 qrCentre;         ///< In the background's own units, from its lower left corner.
  std::string fileName;  ///< Without ".png", in the writable directory.
};

/// Draws the poster above everything for one capture and removes it again, so the player never sees
/// it. The saved file, or nothing when the capture failed.
std::optional<std::filesystem::path> makePoster(Context& context, const Poster& poster,
                                                std::string_view link);

}  // namespace Share
}  // namespace pemo
