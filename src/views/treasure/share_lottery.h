#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/records/share_lottery.h"

namespace pemo {

class Label;
class Node;
class RandomSource;
class ScrollView;
class UI;

/// The share lottery's rules, as its four screens show them.
namespace lottery {

constexpr int kShares = 500;     ///< In every round.
constexpr int kFirstRoom = 341;  ///< Tier n is room 340 + n.
constexpr int kTiers = 3;
constexpr int kDigitPictures = 10;   ///< Picture k shows the digit k - 1.
constexpr int kNeutralPicture = 11;  ///< Stands in a digit's place when a number cannot be shown.
constexpr float kBehindText = 6;     ///< From the end of a text to the label that follows it.

/// What the draw screen is opened with.
struct Draw {
  notify_yiyuan_broadcast_lottery news;
  std::string title;  ///< The tier's title.
};

/// What the receipt is opened with: the reply, and the round, price and prize that were bought.
struct Receipt {
  notify_yiyuan_buy reply;
  int round = 0;
  std::int64_t bet = 0;
  std::string name;
};

/// The share numbers in ascending order, joined by "、"; no more than a round has.
std::string numberList(std::vector<int> numbers);
/// Sets the list's text, one line of 31 for every 32 characters, 580 wide, at the top of the
/// view that scrolls through it.
void showNumberList(ScrollView& view, Label& label, const std::vector<int>& numbers);
/// "第12期".
std::string roundText(int round);
/// The part of a round still for sale, in percent, whatever the count says.
float percentLeft(int remain);
/// "完成37.4%" with 313 of 500 shares left.
std::string progressText(int remain);
/// The nine pictures of the board at the stop, by cell id from the top left: random digits above
/// and below, and the lucky number across the middle with its leading zeros. A number that three
/// digits cannot show gets neutral pictures in the middle.
std::vector<int> stopBoard(int luckyNumber, RandomSource& random);
/// Moves `follower` to `kBehindText` past the end of `text`'s written line.
void placeBehind(Node& follower, const Label& text, float gap = kBehindText);

}  // namespace lottery

void addLayerTreasureMain(UI& ui);
void addLayerBox(UI& ui);
void addLotteryReceipts(UI& ui);

}  // namespace pemo
