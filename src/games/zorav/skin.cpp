/*
 * Switches the main layout between its normal and its free look by changing pictures, showing one
 * node of each pair and swapping fonts. Every listed node is set outright on each call, whatever
 * the look was before, so calls may be repeated.
 */
#include "games/zorav/skin.h"

#include "engine/widgets/label.h"
#include "games/framework/bound_layout.h"
#include "games/zorav/config.h"

namespace pemo::zorav {
namespace {

/// Nodes and their normal pictures. The free ones end in "_free".
constexpr std::pair<std::string_view, std::string_view> kPictures[]{
    {"Image_mid_bg", "zorav_bgbr04"},
    {"Image_1", "zorav_bgbr05"},
    {"Image_4", "zorav_bgbr06"},
    {"Image_7", "zorav_lushu"},
};

/// Nodes of the normal skin, and those that take their places.
constexpr std::pair<std::string_view, std::string_view> kTwins[]{
    {"Image_top_bg", "Image_top_bg_free"},
    {"Image_top_tp", "Image_top_tpfree"},
    {"Image_10", "Image_14"},
    {"Image_6", "Image_16"},
    {"Image_9", "Image_15"},
    {"Panel_9", "Panel_9_0"},
    {"Image_2", "Image_18"},
    {"Image_5", "Image_19"},
    {"Image_43", "Image_20"},
};

}  // namespace

void applySkin(const BoundLayout& layout, bool isFree) {
  for (const auto& [name, picture] : kPictures) {
    // For a free game Image_1, for one, gets "zorav_bgbr05_free".
    layout.node<Sprite>(name).setPicture(picPath(std::string(picture) + (isFree ? "_free" : "")));
  }
  // Both halves are set from the same flag, so exactly one of each pair is visible.
  for (const auto& [normal, free] : kTwins) {
    layout.node(normal).setVisible(!isFree);
    layout.node(free).setVisible(isFree);
  }
  // These labels have no twins: they keep their text and change only their font.
  for (const char* name : {"Text_lushu", "Text_ddd"}) {
    layout.node<Label>(name).setBitmapFont(isFree ? "res/game/zorav/font/WinFont.fnt"
                                                  : "res/game/zorav/font/Blue.fnt");
  }
}

}  // namespace pemo::zorav
