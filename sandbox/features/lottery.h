#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protocol/records/crowd_funding.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The 100%-win lottery: numbered rounds of shares. The newest round sells; one that has sold out
/// waits a minute for its draw, and then pays its three prizes by mail.
class Lottery final : public Feature {
 public:
  static constexpr int kMostPerRound = 10;  ///< Shares that one player may hold in a round.
  static constexpr std::int64_t kSharePrice = 1'000;
  static constexpr double kDrawAfter = 60;

  struct Round {
    int number = 0;
    int total = 0;
    std::array<std::int64_t, 3> bonuses{};
    std::vector<crowd_funding_buy_item> buyers;
    std::map<std::uint64_t, std::vector<int>> codes;  ///< By role id.
    int sold = 0;
    std::optional<double> drawAt;                      ///< While it waits for its draw.
    std::array<std::optional<int>, 3> winningCodes{};  ///< Once drawn.
    std::array<std::string, 3> winners;
  };

  explicit Lottery(Sandbox& sandbox);

  /// Oldest first; the last one sells.
  std::vector<Round>& rounds() { return rounds_; }
  Round& current() { return rounds_.back(); }
  /// Sells what is left of the current round to others, which starts its wait for the draw.
  void sellOut();
  /// Draws every round that waits, now.
  void drawNow();

  /// Refuses every purchase with this result, when set.
  std::optional<int> refusal;

 private:
  void tick() override;
  void tellInfo(Connection& client, const req_crowd_funding_info& request);
  void tellCodes(Connection& client, const req_crowd_funding_my_code& request);
  void buy(Connection& client, const req_crowd_funding_buy& request);
  int refusalOf(const Account& player, int count);
  Round* roundOf(int number);
  void openRound();
  /// A round of the past was drawn before the player came, and its prizes paid then.
  void draw(Round& round, bool paysPrizes = true);
  void sell(Round& round, std::string nickname, int count);

  std::vector<Round> rounds_;
};

}  // namespace pemo::sandbox
