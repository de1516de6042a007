/*
 * Picks which agents the shop shows, and in what order. All randomness comes through the caller's
 * `draw`, so a fixed `draw` gives a repeatable result. `rankSort` reorders the caller's own list,
 * while `dealt` shuffles a copy; both return at most eight.
 */
#include "views/shop/agent_order.h"

#include <algorithm>
#include <set>

namespace pemo::AgentOrder {
namespace {

constexpr std::size_t kShown = 8;
constexpr int kFavouredPlaces = 6;

/// Every place trades with one drawn from all of them.
void shuffle(std::vector<agent_item2>& agents, const Draw& draw) {
  const int count = static_cast<int>(agents.size());
  for (int i = 0; i < count; ++i) std::swap(agents[i], agents[draw(0, count - 1)]);
}

std::vector<agent_item2> firstEight(const std::vector<agent_item2>& agents) {
  const auto shown = static_cast<std::ptrdiff_t>(std::min(agents.size(), kShown));
  return {agents.begin(), agents.begin() + shown};
}

}  // namespace

std::vector<agent_item2> uniqueByNickname(const std::vector<agent_item2>& agents) {
  std::vector<agent_item2> kept;
  // The views point into `agents`, which stays unchanged during the call; views into `kept` could
  // dangle when it grows.
  std::set<std::string_view> seen;
  for (const agent_item2& agent : agents) {
    if (seen.insert(agent.nickname).second) kept.push_back(agent);
  }
  return kept;
}

std::vector<agent_item2> rankSort(std::vector<agent_item2>& agents, std::uint64_t favouredId,
                                  const Draw& draw) {
  if (agents.empty()) return {};
  const int count = static_cast<int>(agents.size());
  shuffle(agents, draw);

  if (draw(1, 2) == 1) {
    const auto favoured = std::ranges::find(agents, favouredId, &agent_item2::role_id);
    if (favoured != agents.end()) {
      const int place = draw(1, kFavouredPlaces);
      // With three agents and place 5 drawn, the favoured one goes last and those behind it move
      // up. Otherwise it swaps with whoever holds the place, and the rest stay put.
      if (place > count) {
        std::rotate(favoured, favoured + 1, agents.end());
      } else {
        std::iter_swap(favoured, agents.begin() + (place - 1));
      }
    }
  }
  return firstEight(agents);
}

std::vector<agent_item2> dealt(std::vector<agent_item2> agents, const Draw& draw) {
  if (agents.size() > kShown) shuffle(agents, draw);
  return firstEight(agents);
}

}  // namespace pemo::AgentOrder
