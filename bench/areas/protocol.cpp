/*
 * Compares decoding a large spin result with copying the same bytes. A ratio depends less on the
 * machine's speed than a time would: 500 ns against 50 ns gives 10.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "protocol/records/zorav.h"

namespace pemo::bench {

Figures protocolFigures() {
  constexpr std::size_t kSymbols = 170;
  const notify_treasure_zorav_spin_result spin{
      .symbol_list = std::vector(kSymbols, zr_sym{.icon = 7, .deno = 1}),
      .silver2glod_list = {{.desticon = 48, .pos = 15, .deno = 1}}};
  ByteArray encoded;
  const std::string bytes = spin.encode(encoded).getBytes();

  const double copy = secondsPerCall([&] {
    std::vector<char> copied(bytes.begin(), bytes.end());
    // Keeps the compiler from dropping a copy that nobody reads.
    benchmark::DoNotOptimize(copied.data());
  });
  // Includes filling a fresh codec, as the connection does for every message.
  const double decode = secondsPerCall([&] {
    ByteArray stream(bytes);
    auto decoded = decodeRecord<notify_treasure_zorav_spin_result>(stream);
    benchmark::DoNotOptimize(decoded);
  });
  return {{"decode a treasure spin of 170 symbols", decode / copy, 10, "x a plain copy"}};
}

}  // namespace pemo::bench
