#include "engine/text/line_breaks.h"

#include <algorithm>

namespace pemo {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：！？）》〉】」』〕〗〙］｝”’…—～·％,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（《〈【「『〔〖〘［｛“‘￥¥$([{";
constexpr char32_t kFirstIdeographic = 0x2e80;
/// Lets a text fit the width that it was measured to have.
constexpr float kSlack = 0.01f;

bool isClosing(char32_t character) { return kClosing.find(character) != kClosing.npos; }
bool isOpening(char32_t character) { return kOpening.find(character) != kOpening.npos; }

bool canBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || isClosing(after) || isOpening(before)) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// A character of a Chinese word: an ideograph or a kana, not a mark, an emoji or a picture that
/// stands in the text.
bool isWordCharacter(char32_t character) {
  constexpr std::pair<char32_t, char32_t> kWordBlocks[] = {
      {0x2e80, 0x2fdf}, {0x3040, 0x9fff}, {0xf900, 0xfaff}, {0x20000, 0x3ffff}};
  return std::ranges::any_of(kWordBlocks, [character](const auto& block) {
    return block.first <= character && character <= block.second;
  });
}

/// How good a break before `end` is, in a line that starts at `begin`: 0 is none. Without a
/// dictionary, the cheap rule for Chinese words is to split a run of ideographs only where at
/// least three of them stay on each side: "，请稍后再试！" would otherwise leave "请稍" or "试！"
/// on a line of their own. Two on a side is the second choice, one the last.
int breakQuality(std::u32string_view text, std::size_t begin, std::size_t end) {
  constexpr std::size_t kWholeWord = 3;
  if (!canBreakBetween(text[end - 1], text[end])) return 0;
  std::size_t before = 0;
  while (end - before > begin && isWordCharacter(text[end - before - 1])) ++before;
  std::size_t after = 0;
  while (end + after < text.size() && isWordCharacter(text[end + after])) ++after;
  if (before == 0 || after == 0) return static_cast<int>(kWholeWord);
  return static_cast<int>(std::min({before, after, kWholeWord}));
}

/// Where the line that starts at `begin` ends.
std::size_t lineEnd(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                    float width) {
  float used = 0;
  for (std::size_t next = begin; next < text.size(); ++next) {
    if (text[next] == U'\n') return next;
    used += advances[next];
    if (width <= 0 || used <= width + kSlack || next == begin || text[next] == U' ') continue;
    // The latest of the best breaks that keep the line inside the width.
    std::size_t best = 0;
    int bestQuality = 0;
    for (std::size_t end = next; end > begin; --end) {
      const int quality = breakQuality(text, begin, end);
      if (quality > bestQuality) {
        best = end;
        bestQuality = quality;
      }
    }
    if (bestQuality > 0) return best;
    // No break fits: the line runs over rather than end on an opening or begin with a closing mark.
    std::size_t end = next;
    while (end > begin + 1 && isOpening(text[end - 1])) --end;
    if (isOpening(text[end - 1])) ++end;
    while (end < text.size() && isClosing(text[end])) ++end;
    return end;
  }
  return text.size();
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances,
                                 float width) {
  std::vector<TextLine> lines;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = lineEnd(text, advances, begin, width);
    const bool wrapped = end < text.size() && text[end] != U'\n';
    std::size_t inked = end;
    while (wrapped && inked > begin && text[inked - 1] == U' ') --inked;
    lines.push_back(
        {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + inked, 0.0f)});
    begin = wrapped ? end : end + 1;
  }
  return lines;
}

float widest(std::span<const TextLine> lines) {
  return std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace pemo
