#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/error.h"
#include "bench/figures.h"

namespace pemo::bench {
namespace {

/// The seconds that a shell command takes. It finds the build's tools and folders in its
/// environment, so no path needs quoting here.
double secondsOf(const std::string& command) {
  ::setenv("CXX", HALL_COMPILER, 1);
  ::setenv("CMAKE", HALL_CMAKE, 1);
  ::setenv("SOURCES", HALL_SOURCE_FOLDER, 1);
  ::setenv("BUILD", HALL_BUILD_FOLDER, 1);
  return secondsOnce([&] { require(std::system(command.c_str()) == 0, "failed: {}", command); });
}

/// Of a file that holds `text` after the standard headers, which every file here starts with. The
/// least of a few tries, as the figure is the difference of two such times.
double secondsToCompile(std::string_view text) {
  constexpr int kTries = 5;
  const std::string command = fmt::format(
      R"(echo '{}' | "$CXX" -std=c++20 -fsyntax-only -x c++ - )"
      R"(-include "$SOURCES/cmake/precompiled.h" -I"$SOURCES/src" -I"$BUILD/generated")",
      text);
  double least = secondsOf(command);
  for (int more = 1; more < kTries; ++more) least = std::min(least, secondsOf(command));
  return least;
}

/// Compiles the bank's screen afresh, past the compiler cache, and links the client again.
double secondsToRebuildOneScreen() {
  const std::string build = R"("$CMAKE" --build "$BUILD" --target hall >/dev/null)";
  secondsOf(build);
  const std::filesystem::path object =
      HALL_BUILD_FOLDER "/src/views/CMakeFiles/views.dir/bank/layer_bank_main.cpp.o";
  require(std::filesystem::remove(object), "no object file {}", object.string());
  return secondsOf("CCACHE_RECACHE=1 " + build);
}

}  // namespace

Figures buildFigures() {
  const double records = secondsToCompile(R"(#include "protocol/records.h")");
  return {{"including every record, beyond the standard headers", records - secondsToCompile(""),
           0.5, "s"},
          {"rebuild after a change to one screen", secondsToRebuildOneScreen(), 15, "s"}};
}

}  // namespace pemo::bench
