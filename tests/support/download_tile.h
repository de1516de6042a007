#pragma once

#include <string>

#include "engine/widgets/sprite.h"
#include "tests/support/world.h"
#include "ui/hot_update_bar.h"

namespace pemo {

/// Puts a game's tile, named after its tag, over the screen, dimmed for as long as its bar is open.
inline Node& addDownloadTile(World& world, const std::string& tag, int place = 0) {
  constexpr int kColumns = 4;
  constexpr int kAboveScreens = 10;
  Node& tile = world.app().stage.scene().add().setName(tag).setZOrder(kAboveScreens);
  tile.setSize({280, 200})
      .setPosition(Vec2(90 + place % kColumns * 290, 410 - place / kColumns * 230));
  Node& art = tile.add<Sprite>(fmt::format("res/hall/main/tiles/{}.png", tag)).setName("art");
  art.setTint(Color::rgb(0x969696)).setPosition(tile.getMidPos());

  auto& bar = tile.add<HotUpdateBar>(world.context());
  bar.setPosition(tile.getMidPos());
  bar.regCloseEvent([&art] { art.setTint({}); });
  bar.init(tag);
  return tile;
}

}  // namespace pemo
