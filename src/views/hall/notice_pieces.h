#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace pemo::hall {

struct NoticePiece {
  std::string text;
  Color color = kWhite;

  bool operator==(const NoticePiece&) const = default;
};

/// The coloured runs of a broadcast. Slashes divide its content, and a piece such as "%s,2" shows
/// the next parameter in colour 2. A content without slashes is filled with all the parameters.
/// A parameter is always shown as it stands; one that is missing is empty.
std::vector<NoticePiece> noticePieces(std::string_view content,
                                      std::span<const std::string> params);

}  // namespace pemo::hall
