/*
 * Turns the figures of the share lottery into what its screens show: texts, percentages, board
 * pictures and positions that depend on a text's width. The functions keep no state between calls.
 * Figures outside a round's range are clamped, cut or replaced by neutral pictures here.
 */
#include "views/treasure/share_lottery.h"

#include <algorithm>
#include <cmath>

#include "base/random_source.h"
#include "base/utf8.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace pemo::lottery {

std::string numberList(std::vector<int> numbers) {
  std::ranges::sort(numbers);
  // Cutting after the sort keeps the lowest numbers.
  if (numbers.size() > kShares) numbers.resize(kShares);
  return fmt::format("{}", fmt::join(numbers, "、"));
}

void showNumberList(ScrollView& view, Label& label, const std::vector<int>& numbers) {
  constexpr float kWidth = 580;
  constexpr float kLineHeight = 31;
  constexpr std::size_t kCharactersALine = 32;
  const std::string text = numberList(numbers);
  const std::size_t characters = utf8::length(text);
  // Rounds up: 33 characters make 2 lines, and an empty text makes 0. Characters are counted
  // instead of bytes because the separator takes three bytes in UTF-8.
  const auto lines = static_cast<float>((characters + kCharactersALine - 1) / kCharactersALine);
  label.setText(text).setSize({kWidth, lines * kLineHeight});
  // The content is never lower than the view, so a short list placed at this height still starts
  // at the top edge.
  const float height = std::max(lines * kLineHeight, view.size().height);
  view.setContentSize({view.size().width, height});
  label.setPosition({label.position().x, height});
  view.jumpToStart();
}

std::string roundText(int round) { return fmt::format("第{}期", round); }

float percentLeft(int remain) {
  return std::clamp(static_cast<float>(remain) * 100 / kShares, 0.0f, 100.0f);
}

std::string progressText(int remain) {
  // Subtracts as double, so an extreme count cannot overflow an int. The 14 digits in the format
  // hide rounding noise and print a full round as 100.
  const double sold = std::clamp(kShares - static_cast<double>(remain), 0.0, double{kShares});
  return fmt::format("完成{:.14g}%", sold / kShares * 100);
}

std::vector<int> stopBoard(int luckyNumber, RandomSource& random) {
  constexpr int kLargest = 999;
  std::vector<int> board(9);
  for (int& cell : board) cell = random.between(1, kDigitPictures);
  if (luckyNumber < 0 || luckyNumber > kLargest) {
    std::fill(board.begin() + 3, board.begin() + 6, kNeutralPicture);
    return board;
  }
  // For 42 the digits are 0, 4 and 2, which gives pictures 1, 5 and 3 in the middle row.
  const int hundreds = luckyNumber / 100;
  const int tens = (luckyNumber - 100 * hundreds) / 10;
  const int units = luckyNumber - 100 * hundreds - 10 * tens;
  board[3] = hundreds + 1;
  board[4] = tens + 1;
  board[5] = units + 1;
  return board;
}

void placeBehind(Node& follower, const Label& text, float gap) {
  // A child is placed in its parent's own coordinates, so the text's position and scale stay out
  // of the sum.
  if (follower.parent() == &text) {
    follower.setX(text.size().width + gap);
    return;
  }
  // A text at 100 with anchor 0.5, width 80 and scale 1 ends at 140. A follower 20 wide with
  // anchor 0.5 then goes to 156 with a gap of 6.
  const float end = text.position().x + (1 - text.anchor().x) * text.size().width * text.scale().x;
  follower.setX(end + gap + follower.anchor().x * follower.size().width * follower.scale().x);
}

}  // namespace pemo::lottery
