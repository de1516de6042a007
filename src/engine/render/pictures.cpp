/*
 * Resolves resource paths to picture handles and sheet frames to pieces of them. Single pictures
 * are remembered by path in one map, and `addSheet` fetches its images through that same map, so
 * frames cut from one image share its entry. A second map keeps the frames of each sheet under the
 * sheet's file, where the frame lookups search.
 */
#include "engine/render/pictures.h"

#include "base/log.h"
#include "engine/render/picture_source.h"
#include "platform/files.h"

namespace pemo {

Picture Pictures::get(std::string_view path) {
  if (path.empty()) return {};
  if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
  const auto file = files_.locate(path);
  const Picture picture = file ? fromFile(*file) : Picture();
  // Only successes are remembered, so a missing file is looked for and logged again at the next
  // call.
  if (picture) {
    pictures_.emplace(path, picture);
  } else {
    log_.missing(path);
  }
  return picture;
}

Picture Pictures::getBeside(std::string_view neighbour, std::string_view name) {
  if (name.starts_with("res/")) return get(name);
  // From "res/ui/a.json", the name "../common/b.png" gives "res/common/b.png". Without
  // normalising, one file could be remembered under several keys.
  return get(std::filesystem::path(neighbour).replace_filename(name).lexically_normal().string());
}

Picture Pictures::fromFile(const std::filesystem::path& file) {
  const auto pixels = readImageSize(file);
  if (!pixels) return {};
  return Picture(std::make_shared<PictureSource>(PictureSource{.pixels = *pixels, .file = file}));
}

void Pictures::addSheet(std::string_view file) {
  if (sheets_.contains(file)) return;
  if (!files_.exists(file)) return log_.missing(file);
  const Json sheet = files_.readJson(file);
  ByName frames;
  for (const auto& [name, entry] : sheet.at("frames").members()) {
    if (entry.isString()) {
      frames[name] = getBeside(file, entry.asString());
      continue;
    }
    const auto number = [&entry](std::size_t index) { return entry.at(index).asFloat(); };
    frames[name] = getBeside(file, sheet.at("image").asString())
                       .cutPixels({number(0), number(1), number(2), number(3)});
  }
  sheets_.emplace(file, std::move(frames));
}

void Pictures::removeSheet(std::string_view file) { sheets_.erase(std::string(file)); }

Picture Pictures::frame(std::string_view name) const {
  const Picture found = findFrame(name);
  if (!found) log_.missing(name);
  return found;
}

Picture Pictures::findFrame(std::string_view name) const {
  // Sheets are searched in the order of their paths, not of adding: if two hold the same frame
  // name, the first path wins.
  for (const auto& [file, frames] : sheets_) {
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
  }
  return {};
}

void Pictures::clear() {
  pictures_.clear();
  sheets_.clear();
}

}  // namespace pemo
