#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/betting/room_stakes.h"
#include "rules/numbered.h"

namespace pemo {

class Log;

/// What a chain of one icon pays by its length.
struct ChainPays {
  int shortest = 0;
  int longest = 0;
  /// From `shortest` upward; the last holds up to `longest`.
  std::array<double, 11> times{};

  /// 0 for a length that does not pay.
  double at(int length) const;
};

/// A game of three levels, each with a larger square board and five icons of its own, in which
/// touching icons of one kind win as a chain.
struct ChainGameDef {
  static constexpr int kMaxLevel = 3;
  static constexpr int kBrickCount = 15;
  static constexpr bool kCodeQuickMode = true;

  struct BrickSize {
    int w = 0;
    int h = 0;
  };

  struct MapSize {
    int rows = 0;
    int columns = 0;
  };

  /// A cell's key, such as "2_3".
  static std::string calcPosKey(int row, int column);

  /// The number of the room's bet steps.
  static int getOnceLineDotIndexMax(const RoomStakes& room);
  /// The stake of one line at bet step `index`.
  static std::int64_t getOnceLineDot(const RoomStakes& room, int index);
  /// What a spin costs.
  static std::int64_t getCostScore(const RoomStakes& room, int index, int lines);

  /// All five icons that a level's board is drawn from.
  static std::span<const int> getRandomIcon(int level);
  /// The shortest chain that wins at a level.
  static int getLineCount(int level);
  static MapSize getMapSize(int level);
};

/// The gem-chain game. Icon 1, the drill, belongs to no level and pays nothing.
struct lhdbDef : ChainGameDef {
  static constexpr int kMaxLine = 5;
  static constexpr int kIconCount = 16;
  static constexpr Numbered<BrickSize, kMaxLevel> kBrickSize{{{{80, 38}, {80, 38}, {34, 45}}}};

  /// `printf` patterns that take the frame's number.
  static constexpr Numbered<std::string_view, kIconCount> gemPicMap{
      "Bit%d.png",          "Gem_White%d.png", "Gem_Jasper%d.png",       "moyu%d.png",
      "Gem_Agate%d.png",    "Gem_Amber%d.png", "Gem_Emerald%d.png",      "Gem_Opal%d.png",
      "Gem_Amethyst%d.png", "Gem_Jade%d.png",  "lhdb_zhenzhu_%0.2d.png", "Gem_Ruby%d.png",
      "Emerald%d.png",      "Gem_Topaz%d.png", "Gem_Sapphire%d.png",     "Gem_Diamonds%d.png"};

  static constexpr Numbered<ChainPays, kIconCount> kLineTimesTb{{{
      {},
      {4, 15, {0.2, 0.4, 0.5, 0.8, 1, 2, 3, 5, 10, 20, 40}},
      {4, 15, {0.4, 0.5, 1, 2, 3, 5, 10, 25, 50, 75, 80}},
      {4, 15, {0.5, 1, 2, 4, 8, 16, 50, 100, 200, 500, 600}},
      {4, 15, {1, 3, 5, 6, 10, 75, 100, 1000, 2000, 5000, 6000}},
      {4, 15, {2, 5, 10, 50, 100, 200, 500, 2000, 5000, 6000, 8000}},
      {5, 19, {0.2, 0.4, 0.5, 0.8, 1, 2, 3, 5, 10, 20, 45}},
      {5, 19, {0.4, 0.5, 1, 2, 3, 5, 10, 25, 50, 75, 100}},
      {5, 19, {0.5, 1, 2, 4, 8, 16, 50, 100, 200, 500, 700}},
      {5, 19, {1, 3, 5, 6, 10, 75, 100, 1000, 2000, 5000, 7000}},
      {5, 19, {2, 5, 10, 50, 100, 200, 500, 2000, 5000, 8000, 10000}},
      {6, 23, {0.2, 0.4, 0.5, 0.8, 1, 2, 3, 5, 10, 20, 50}},
      {6, 23, {0.4, 0.5, 1, 2, 3, 5, 10, 25, 50, 75, 120}},
      {6, 23, {0.5, 1, 2, 4, 8, 16, 50, 100, 200, 500, 800}},
      {6, 23, {1, 3, 5, 6, 10, 75, 100, 1000, 2000, 5000, 8000}},
      {6, 23, {2, 5, 10, 50, 100, 200, 500, 2000, 5000, 10000, 10000}},
  }}};

  static double getLineTimes(int icon, int length) { return kLineTimesTb[icon].at(length); }
  /// The shortest chain of `icon` that pays exactly `times`. Logs and fails when none does.
  static int getLineByTimes(int icon, double times, Log& log);
};

/// The candy game.
struct tgpdDef : ChainGameDef {
  static constexpr int kMaxLine = 6;
  static constexpr Numbered<BrickSize, kMaxLevel> kBrickSize{{{{121, 97}, {121, 97}, {97, 121}}}};

  static constexpr Numbered<std::string_view, 7> gemPicMap{
      "tgpd_icon_1.png", "tgpd_icon_2.png", "tgpd_icon_3.png", "tgpd_icon_4.png",
      "tgpd_icon_5.png", "tgpd_icon_6.png", "tgpd_icon_7.png"};

  /// The row for a key of level and candy, "1_1" to "3_5". A level's five candies pay as its gems.
  static const ChainPays& kLineTimesTb(std::string_view key);

  static double getLineTimes(std::string_view key, int length) {
    return kLineTimesTb(key).at(length);
  }
  /// The shortest chain of `key` that pays exactly `times`. Logs and fails when none does.
  static int getLineByTimes(std::string_view key, double times, Log& log);
};

}  // namespace pemo
