// Prints every speed and memory figure beside its target: hall-bench [AREA...]

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "bench/figures.h"

namespace pemo::bench {

// The areas, one for each file in areas/.
#define AREA(name) Figures name##Figures();
#include "bench_areas.inc"
#undef AREA

}  // namespace pemo::bench

int main(int argc, char** argv) {
  using namespace pemo::bench;
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  [[maybe_unused]] const auto report = [&](std::string_view area, Figures (*measure)()) {
    if (!wanted.empty() && std::ranges::find(wanted, area) == wanted.end()) return;
    for (const Figure& figure : measure()) {
      fmt::print("{:<9} {:<62} {:>10.3f} {:>8} {:<9} {}\n", area, figure.name, figure.measured,
                 figure.limit, figure.unit, figure.measured <= figure.limit ? "" : "OVER");
      std::fflush(stdout);
    }
  };

  fmt::print("{:<9} {:<62} {:>10} {:>8}\n", "area", "figure", "measured", "at most");
#define AREA(name) report(#name, name##Figures);
#include "bench_areas.inc"
#undef AREA
}
