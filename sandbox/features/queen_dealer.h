#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "base/random_source.h"
#include "rules/queen/cascades.h"

namespace pemo::sandbox {

/// One spin of the queen slot, as it was dealt.
struct QueenDeal {
  std::vector<int> symbolList;
  queen::Outcome outcome;
  /// Nothing for a free spin.
  std::int64_t stake = 0;
  /// What the scatters won: the spins to choose from, or further spins of the running free game.
  int freeSpins = 0;
};

/// A free game from the spin that won it to its last spin.
struct QueenFreeGame {
  int offered = 0;
  /// None until the player has chosen.
  std::optional<queen::FreeOption> option;
  int spinsLeft = 0;
  std::int64_t lineBet = 0;
  std::int64_t triggerWin = 0;
  std::int64_t total = 0;
};

/// Deals one player's spins of the queen slot. In the long run they return about 95 % of the
/// stakes.
class QueenDealer {
 public:
  /// Accepts or rejects a deal.
  using Wish = std::function<bool(const QueenDeal&)>;

  explicit QueenDealer(std::uint64_t seed) : random_(seed) {}

  /// A free spin, at the bet that won the free game, while there is one; else a paid spin.
  /// Spinning without having chosen takes the first option.
  QueenDeal spin(std::int64_t lineBet);
  /// Does nothing unless a free game waits for its option and `times` names one.
  void choose(int times);
  const std::optional<QueenFreeGame>& freeGame() const { return freeGame_; }

  /// Queue outcomes for the coming spins: these very symbols, or any that `wish` accepts.
  void dealNext(std::vector<int> symbolList) { script_.emplace_back(std::move(symbolList)); }
  void dealNext(Wish wish) { script_.emplace_back(std::move(wish)); }

 private:
  QueenDeal deal(std::int64_t lineBet);
  QueenDeal settle(std::vector<int> symbolList, std::int64_t lineBet) const;
  std::vector<int> drawSymbols();

  RandomSource random_;
  std::optional<QueenFreeGame> freeGame_;
  std::deque<std::variant<std::vector<int>, Wish>> script_;
};

}  // namespace pemo::sandbox
