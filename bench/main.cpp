// Prints every speed and memory figure beside its target: hall-bench [AREA...]

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figures.h"

namespace pemo::bench {

// The areas, one for each file in areas/.
#define AREA(name) Figures name##Figures();
#include "bench_areas.inc"
#undef AREA

namespace {

/// Measures in a process of its own, so that no area inherits another's memory or caches.
bool report(std::string_view area, Figures (*measure)()) {
  std::fflush(stdout);
  if (::fork() == 0) {
    for (const Figure& figure : measure()) {
      fmt::print("{:<9} {:<76} {:>10.3f} {:>8} {:<9} {}\n", area, figure.name, figure.measured,
                 figure.limit, figure.unit, figure.measured <= figure.limit ? "" : "OVER");
    }
    std::exit(0);
  }
  int status = 0;
  return ::wait(&status) > 0 && status == 0;
}

}  // namespace
}  // namespace pemo::bench

int main(int argc, char** argv) {
  using namespace pemo::bench;
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  bool measured = true;
  fmt::print("{:<9} {:<76} {:>10} {:>8}\n", "area", "figure", "measured", "at most");
#define AREA(name) \
  if (wanted.empty() || std::ranges::count(wanted, #name)) measured &= report(#name, name##Figures);
#include "bench_areas.inc"
#undef AREA
  return measured ? 0 : 1;
}
