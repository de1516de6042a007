#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host_bridge.h"

namespace pemo {

/// What the player is told of a picture given to the album: `saved` on success, the advice to
/// take a screenshot on failure, and nothing while the album keeps its answer to itself.
inline std::optional<std::string> photoToast(PhotoResult result, std::string_view saved) {
  switch (result) {
    case PhotoResult::saved:
      return std::string(saved);
    case PhotoResult::failed:
      return "截图失败，无法保存，请使用手机截图!!";
    case PhotoResult::unknow:
    case PhotoResult::unavailable:
      break;
  }
  return std::nullopt;
}

}  // namespace pemo
