/*
 * Turns a broadcast's template and its parameters into pieces of text with one colour each. A
 * piece with both a percent sign and a comma takes the next parameter and has its colour read by
 * colorOf; the other pieces pass unfilled and in white.
 */
#include "views/hall/notice_pieces.h"

#include <array>

#include "base/num_ex.h"
#include "base/string_ex.h"

namespace pemo::hall {
namespace {

/// By colour number, from 1.
constexpr std::array BROADCAST_COLORS{Color{255, 0, 0}, Color{0, 255, 0}, Color{0, 0, 255}};

Color colorOf(std::string_view text) {
  const std::int64_t number = NumEx::parseAmount(StringEx::trim(text)).value_or(0);
  // Text that is no number has become 0 and ends up white like any number out of range; "2" reads
  // index 1, green.
  const bool known = number >= 1 && number <= std::ssize(BROADCAST_COLORS);
  return known ? BROADCAST_COLORS[number - 1] : kWhite;
}

bool holds(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

std::vector<NoticePiece> noticePieces(std::string_view content,
                                      std::span<const std::string> params) {
  if (!holds(content, "/")) return {{StringEx::fill(content, params)}};

  std::vector<NoticePiece> pieces;
  for (std::string& piece : StringEx::split(content, "/")) {
    if (pieces.empty() && holds(piece, "http")) piece += "//";
    if (!holds(piece, "%") || !holds(piece, ",")) {
      pieces.push_back({piece});
      continue;
    }
    const auto runs = StringEx::split(piece, ",");
    // Takes one parameter at most, and an empty span once they have run out, so nothing is read
    // past the end.
    const auto param = params.first(params.empty() ? 0 : 1);
    params = params.subspan(param.size());
    pieces.push_back({StringEx::fill(runs[0], param), runs.size() > 1 ? colorOf(runs[1]) : kWhite});
  }
  return pieces;
}

}  // namespace pemo::hall
