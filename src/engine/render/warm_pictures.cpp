/*
 * Gathers the pictures under the given prefixes once, preloads them, and repeats that for the same
 * set from a timer of the owner. The timer's callback holds the pictures, so a file that appears
 * later is not picked up.
 */
#include "engine/render/warm_pictures.h"

#include "base/log.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "platform/files.h"

namespace pemo {
namespace {

/// Well before a texture counts as idle, also on a fast display.
constexpr float kRewarmSeconds = 5;

}  // namespace

void keepPicturesWarm(Node& owner, std::initializer_list<std::string_view> prefixes) {
  Stage& stage = owner.stage();
  std::vector<Picture> pictures;
  for (const std::string_view prefix : prefixes) {
    const std::size_t before = pictures.size();
    // The folder is the part before the last slash: "fx/spark" lists "fx" and keeps
    // "fx/spark1.png".
    for (const std::string& file : stage.files().list(prefix.substr(0, prefix.rfind('/')))) {
      const bool isPicture = file.ends_with(".png") || file.ends_with(".jpg");
      if (isPicture && file.starts_with(prefix)) pictures.push_back(stage.pictures().get(file));
    }
    if (pictures.size() == before) stage.log().missing(prefix);
  }
  const auto warm = [&stage, pictures = std::move(pictures)] {
    for (const Picture& picture : pictures) stage.renderer().preload(picture);
  };
  warm();
  owner.startTimer("keepPicturesWarm", kRewarmSeconds, warm);
}

}  // namespace pemo
