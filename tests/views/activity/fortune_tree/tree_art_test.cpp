#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/files.h"

namespace pemo {
namespace {

/// Whether no pixel of the column or row is drawn: what reaches an edge of its picture is cut
/// there.
bool isClear(const Bitmap& picture, int x0, int y0, int dx, int dy) {
  for (int x = x0, y = y0; x < picture.width && y < picture.height; x += dx, y += dy) {
    if (picture.at(x, y).a != 0) return false;
  }
  return true;
}

TEST(TreeArt, EveryLevelsTreeStandsWholeInItsPicture) {
  for (int level = 0; level <= 6; ++level) {
    SCOPED_TRACE(level);
    const auto file =
        programDir() / fmt::format("res/hall/huodong/fortunetree/tree_lv{}.png", level);
    const std::optional<Bitmap> tree = readImage(file);
    ASSERT_TRUE(tree.has_value()) << file;
    EXPECT_TRUE(isClear(*tree, 0, 0, 0, 1)) << "the left edge";
    EXPECT_TRUE(isClear(*tree, tree->width - 1, 0, 0, 1)) << "the right edge";
    EXPECT_TRUE(isClear(*tree, 0, 0, 1, 0)) << "the top edge";
  }
}

}  // namespace
}  // namespace pemo
