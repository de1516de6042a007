/*
 * Builds a player's invitation links from the configured share address and role id, and turns a
 * link into a QR code, either inside a screen's node or on a poster. The poster is a temporary
 * child of the scene that lives only for one capture.
 */
#include "ui/share_link.h"

#include <fmt/format.h>

#include "engine/stage.h"
#include "engine/widgets/qr_code.h"
#include "engine/widgets/sprite.h"
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "ui/context.h"
#include "ui/screenshot.h"

namespace pemo::Share {
namespace {

constexpr int kPosterZ = 999'999;
constexpr int kPosterTag = 9'999'999;

std::optional<std::string> link(const Context& context, std::string_view format) {
  if (context.settings.SHARE_URL.empty()) return std::nullopt;
  // The format arrives as a parameter, so fmt cannot check it at compile time and needs the
  // runtime wrapper.
  return context.settings.SHARE_URL + fmt::format(fmt::runtime(format), context.user.getRoleID());
}

}  // namespace

std::optional<std::string> flagLink(const Context& context) {
  return link(context, "/?flag_id={}&flag_type=1");
}

std::optional<std::string> uidLink(const Context& context) { return link(context, "?uid={}"); }

QrCode& createUrl(Node& holder, std::string_view link) {
  const Size size = holder.size();
  auto& code = holder.add<QrCode>(link, size.width);
  code.setPosition(size.centre());
  return code;
}

std::optional<std::filesystem::path> makePoster(Context& context, const Poster& poster,
                                                std::string_view link) {
  auto& background = context.stage.scene().addChild(
      context.stage.scene().make<Sprite>(poster.background), kPosterZ, kPosterTag);
  background.setAnchor({0, 0}).setPosition({0, 0});
  background.add<QrCode>(link, poster.qrSide).setPosition(poster.qrCentre);
  // The result is held in a variable so that the poster leaves the scene before the return, also
  // when the capture gave no file.
  auto file = PartialScreenshotSave(context, poster.fileName, background);
  background.removeFromParent();
  return file;
}

}  // namespace pemo::Share
