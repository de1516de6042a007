#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/records/shop.h"

namespace pemo {

/// The order in which the shop shows the agents who sell coins.
namespace AgentOrder {

/// A whole number from `low` to `high`, both included.
using Draw = std::function<int(int low, int high)>;

/// The server lists an agent under every account it uses; players know agents by their nickname.
std::vector<agent_item2> uniqueByNickname(const std::vector<agent_item2>& agents);

/// Shuffles `agents` in place, so that every agent gets customers, and gives the first eight. On
/// every other draw the favoured agent is pulled up to one of the first six places.
std::vector<agent_item2> rankSort(std::vector<agent_item2>& agents, std::uint64_t favouredId,
                                  const Draw& draw);

/// Agents to add to those shown: all of eight or fewer, else the first eight after a shuffle.
std::vector<agent_item2> dealt(std::vector<agent_item2> agents, const Draw& draw);

}  // namespace AgentOrder
}  // namespace pemo
