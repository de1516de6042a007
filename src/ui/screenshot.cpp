/*
 * Captures the scene, or one node of it, into a PNG file in the writable directory.
 */
#include "ui/screenshot.h"

#include "base/error.h"
#include "base/time_ex.h"
#include "engine/stage.h"
#include "platform/files.h"

namespace pemo {

std::optional<std::filesystem::path> ScreenshotSave(Context& context, std::string_view name) {
  return PartialScreenshotSave(context, name, context.stage.scene());
}

std::optional<std::filesystem::path> PartialScreenshotSave(Context& context, std::string_view name,
                                                           const Node& node) {
  const DateTime now = context.time.getNowTb();
  // 5 March 2024, 09:07:02 gives "20240305_090702.png", so two unnamed captures within one second
  // share a name.
  const std::string fileName =
      name.empty() ? fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}.png", now.year, now.month,
                                 now.day, now.hour, now.minute, now.second)
                   : fmt::format("{}.png", name);
  // Must come before the join below: an absolute path on the right of "/" would replace the
  // writable directory.
  require(isContainedPath(fileName), "{} is no file name", name);
  const auto file = context.files.writableDir() / fileName;
  return context.stage.capture(node, file) ? std::optional(file) : std::nullopt;
}

}  // namespace pemo
