#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace pemo {

class Files;
class Log;

/// Finds pictures by path, and the frames of sprite sheets by name. It reads only file headers.
class Pictures {
 public:
  Pictures(Files& files, Log& log) : files_(files), log_(log) {}

  /// The picture of a resource such as "res/common/coin.png". An absent one is logged and empty;
  /// an empty path is just empty.
  Picture get(std::string_view path);
  /// The picture `name` in the folder of the resource `neighbour`.
  Picture getBeside(std::string_view neighbour, std::string_view name);
  /// A file outside the resources, such as a download, read afresh. Empty if it is no picture.
  static Picture fromFile(const std::filesystem::path& file);

  /// Adds the frames of `{"image": "x.png", "frames": {"a": [x, y, w, h], "b": "b.png"}}`: pixels
  /// of the image from its top left, or whole pictures. Paths start at the sheet's folder, unless
  /// they start with "res/".
  void addSheet(std::string_view file);
  void removeSheet(std::string_view file);
  /// A frame of an added sheet. An absent one is logged and empty.
  Picture frame(std::string_view name) const;
  /// The same without the log.
  Picture findFrame(std::string_view name) const;

  /// Forgets every picture and sheet, so that updated files are found. Handles stay valid.
  void clear();

 private:
  using ByName = std::map<std::string, Picture, std::less<>>;

  Files& files_;
  Log& log_;
  ByName pictures_;
  std::map<std::string, ByName, std::less<>> sheets_;
};

}  // namespace pemo
