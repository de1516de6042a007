/*
 * Builds ready-made reel configurations whose picture paths follow one pattern, folder, kind and
 * key. The two roll configurations hold their path tables through shared pointers, while the strip
 * board carries plain lists in the order of the symbol ids.
 */
#include "tests/support/reel_art.h"

#include "base/string_ex.h"

namespace pemo::reel_art {
namespace {

template <class Name>
std::string picture(std::string_view kind, const Name& name) {
  return fmt::format("res/reels/{}_{}.png", kind, name);
}

}  // namespace

UIXBRoll::Config treasure(bool isTopPanel) {
  auto pictures = std::make_shared<SymbolPictures>();
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, UIXBRoll::kScatter, UIXBRoll::kWild}) {
    // Each of the 11 ids gets a sharp and a blurred path per height, 33 of each.
    for (const int cells : {1, 2, 3}) {
      const SymbolKey key{id, cells};
      pictures->picPaths[key] = picture("tile", key.name());
      pictures->blurPicPaths[key] = picture("tile_blur", key.name());
    }
  }
  return {.pictures = pictures, .isTopPanel = isTopPanel, .clipFolder = "res/reels/"};
}

std::vector<SymbolKey> keys(std::string_view names) {
  std::vector<SymbolKey> keys;
  for (const auto& name : StringEx::split(names, " ")) keys.push_back(SymbolKey::parse(name));
  return keys;
}

UIRoll::Config column(float slotHeight, bool withBlur) {
  auto pictures = std::make_shared<IconPictures>();
  for (int id = 1; id <= kSymbolCount; ++id) {
    // Every symbol has a second key 20 higher: id 9 fills 9 and 29.
    for (const int key : {id, id + 20}) {
      pictures->picPaths[key] = picture("icon", key);
      if (withBlur) pictures->blurPicPaths[key] = picture("blur", key);
    }
  }
  return {.pictures = pictures, .icon_h = slotHeight, .showRow = 3, .rollIconAmount = 7};
}

GameRollConfig stripBoard() {
  GameRollConfig cfg{.rollRow = 3, .rollCol = 5, .iconAmount = kSymbolCount};
  for (int id = 1; id <= kSymbolCount; ++id) {
    // The lists are filled by position, so id 1 lands at index 0.
    cfg.iconPicPaths.push_back(picture("icon", id));
    cfg.blurIconPicPaths.push_back(picture("blur", id));
  }
  return cfg;
}

}  // namespace pemo::reel_art
