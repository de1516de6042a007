#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/edit_box.h"

namespace pemo {

/// Keeps the text of an edit box within a display width (2 for a wide character, 1 for a narrow
/// one). A change past the width puts back the text last accepted; an edit starts from the text the
/// box held when it began, so the box never falls back to empty.
class WidthLimit {
 public:
  /// `keep` turns an accepted text into what is remembered, such as its digits alone.
  explicit WidthLimit(int width, std::function<std::string(std::string_view)> keep = {})
      : width_(width), keep_(std::move(keep)) {}

  /// Call it first from the box's edit handler. False when the change was taken back.
  bool check(EditBox& box, EditEvent event);
  /// For a text that the screen itself puts into the box, perhaps while it is being edited.
  void remember(std::string_view text) { remembered_ = keep_ ? keep_(text) : std::string(text); }

 private:
  int width_;
  std::function<std::string(std::string_view)> keep_;
  std::string remembered_;
};

}  // namespace pemo
