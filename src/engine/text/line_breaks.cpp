#include "engine/text/line_breaks.h"

namespace pemo {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：！？）》〉】」』〕”’…—～·％,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（《〈【「『〔“‘￥¥$([{";
constexpr char32_t kFirstIdeographic = 0x2e80;
/// Lets a text fit the width that it was measured to have.
constexpr float kSlack = 0.01f;

bool canBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || kClosing.find(after) != kClosing.npos) return false;
  if (kOpening.find(before) != kOpening.npos) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// Where the line that starts at `begin` ends.
std::size_t lineEnd(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                    float width) {
  float used = 0;
  for (std::size_t next = begin; next < text.size(); ++next) {
    if (text[next] == U'\n') return next;
    used += advances[next];
    if (width <= 0 || used <= width + kSlack || next == begin || text[next] == U' ') continue;
    for (std::size_t end = next; end > begin; --end) {
      if (canBreakBetween(text[end - 1], text[end])) return end;
    }
    return next;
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
