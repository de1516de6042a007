/*
 * Finds the slowest frame while the ranking and the shop open for the second time with long lists.
 * The sandbox's few rows are first padded with copies under new ids, before the world goes to the
 * hall. slowestFrameOfSecondOpening then pushes each screen twice and watches a fixed number of
 * frames.
 */
#include <algorithm>

#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "sandbox/features/rankings.h"
#include "sandbox/features/shop.h"
#include "tests/support/world.h"
#include "ui/ui_mgr.h"

namespace pemo::bench {
namespace {

constexpr int kRankRows = 30;
constexpr int kAgents = 11;
/// Long enough for a screen's opening pause and for its rows, which come one a frame.
constexpr int kFramesWatched = 90;

/// The slowest frame of a screen's second opening, from the push until its lists are full.
double slowestFrameOfSecondOpening(World& world, std::string_view name) {
  UIMgr& ui = world.context().ui;
  // Marks where to stop closing, as a screen may have opened others on top of itself.
  const UIBase* below = ui.getCurLayer();
  double slowest = 0;
  for (int opening = 0; opening < 2; ++opening) {
    // Starting again from 0 drops the first opening's frames from the result.
    slowest = 0;
    bool pushed = false;
    for (int frame = 0; frame < kFramesWatched; ++frame) {
      slowest = std::max(slowest, secondsOnce([&] {
                           // The exchange gives false in the first frame alone, so the push
                           // happens once and its cost counts in that frame.
                           if (!std::exchange(pushed, true)) ui.pushLayer(name, uiac::none);
                           world.driver().frame();
                           world.app().stage.renderer().buildFrame();
                         }));
    }
    while (ui.getCurLayer() != below) ui.closeLayer(uiac::none);
    world.settle();
  }
  return slowest;
}

notify_rank_list thirtyRows(World& world) {
  notify_rank_list ranking = world.sandbox.feature<sandbox::Rankings>().wealthRanking();
  auto& rows = ranking.rich_list;
  // Goes before the padding, so that no row without a role is copied.
  std::erase_if(rows, [](const rank_item& item) { return item.role_id == 0; });
  for (std::uint64_t id = 900'000; std::ssize(rows) < kRankRows; ++id) {
    // Copies rows 0 to 9 in turn, as 900'000 % 10 is 0. One row is enough to start from, since the
    // list grows by one each time the index does.
    rank_item more = rows[id % 10];
    more.role_id = id;
    rows.push_back(more);
  }
  // Cuts a list that was longer than 30 to begin with.
  rows.resize(kRankRows);
  return ranking;
}

}  // namespace

Figures listsFigures() {
  World world;
  world.server().replace<req_rank_list>(thirtyRows(world));
  auto& agents = world.sandbox.feature<sandbox::Shop>().agents.agent_list;
  for (std::uint64_t id = 40'000; std::ssize(agents) < kAgents + 1; ++id) {
    // Cycles through the first four agents in the same way, starting at 0.
    agent_item2 more = agents[id % 4];
    more.role_id = id;
    more.nickname = fmt::format("{}{}", more.nickname, id);
    agents.push_back(more);
  }
  world.toHall();
  return {
      {"slowest frame of the wealth ranking's second opening, 30 rows",
       slowestFrameOfSecondOpening(world, "LayerRank") * 1000, 16, "ms"},
      {"slowest frame of the shop's second opening, 11 agents",
       slowestFrameOfSecondOpening(world, "LayerShop") * 1000, 16, "ms"},
  };
}

}  // namespace pemo::bench
