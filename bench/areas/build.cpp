#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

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

/// Compiling a file that holds `text` after the standard headers, which every file here starts
/// with.
std::string compileCommand(std::string_view text) {
  return fmt::format(
      R"(echo '{}' | "$CXX" -std=c++20 -fsyntax-only -x c++ - )"
      R"(-include "$SOURCES/cmake/precompiled.h" -I"$SOURCES/src" -I"$BUILD/generated")",
      text);
}

/// What `text` adds to the compile of the standard headers. The least of a few tries of each, taken
/// in turn, as one try of each differs by more than the figure and the machine drifts.
double secondsAddedBy(std::string_view text) {
  constexpr int kTries = 5;
  const std::string with = compileCommand(text);
  const std::string without = compileCommand("");
  double least = std::numeric_limits<double>::max();
  double leastWithout = least;
  for (int tried = 0; tried < kTries; ++tried) {
    least = std::min(least, secondsOf(with));
    leastWithout = std::min(leastWithout, secondsOf(without));
  }
  return least - leastWithout;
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
  return {{"including every record, beyond the standard headers",
           secondsAddedBy(R"(#include "protocol/records.h")"), 0.5, "s"},
          {"rebuild after a change to one screen", secondsToRebuildOneScreen(), 15, "s"}};
}

}  // namespace pemo::bench
