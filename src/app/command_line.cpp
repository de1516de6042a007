/*
 * Turns the command line into AppOptions, or into an exit status when parsing ends early. The
 * defaults are filled in first and the parser writes over those that are given; the profile and
 * the size are parsed as text and converted afterwards.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/num_ex.h"
#include "base/string_ex.h"

namespace pemo {
namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME the path starts at the working directory.
std::filesystem::path userDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "pemo-hall";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/pemo-hall";
}

/// The last seven digits of the time, reversed, so that the fastest one counts most.
std::uint64_t seedFromClock() {
  // For whole seconds such as 1712345678 the reversed text is 8765432171 and the seed 8765432; one
  // second later it is 9765432.
  const std::string seconds = std::to_string(SystemClock().now());
  return std::stoull(std::string(seconds.rbegin(), seconds.rend()).substr(0, 7));
}

}  // namespace

Size parseFrameSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const auto sides = StringEx::split(text, "x");
  const auto side = [&](std::size_t index) {
    // Anything but two parts, or a part that is no number, becomes 0 and fails the check below, as
    // do sides over 8192.
    const auto pixels = sides.size() == 2 ? NumEx::parseAmount(sides[index]).value_or(0) : 0;
    require(pixels > 0 && pixels <= kLongestSide, "{} is no size such as 1334x750", text);
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

std::variant<AppOptions, int> parseCommandLine(int argc, char** argv, SeedOption seedOption) {
  AppOptions options{.dataDir = userDataDir(), .seed = seedFromClock()};
  std::string profile = "desktop";
  std::string size = "1334x750";

  CLI::App parser("Pemo Hall");
  // Options take these defaults when they are added, so this must come first. Of a repeated option
  // the last one counts.
  parser.option_defaults()->take_last();
  parser.add_option("--config", options.configFile, "in place of res/config.txt")
      ->check(CLI::ExistingFile);
  parser.add_option("--data-dir", options.dataDir, "the writable directory")->capture_default_str();
  parser.add_option("--profile", profile)
      ->check(CLI::IsMember({"desktop", "android", "ios"}))
      ->capture_default_str();
  parser.add_option("--size", size, "WxH, in pixels")->capture_default_str();
  if (seedOption == SeedOption::yes)
    parser.add_option("--seed", options.seed, "of the random source");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // Help arrives here as well as errors; exit() prints the text and returns the status.
    return parser.exit(outcome);
  }

  options.dataDir = std::filesystem::absolute(options.dataDir);
  // The IsMember check lets only three names through, and parseProfile must know each of them, or
  // there is nothing to dereference.
  options.profile = *parseProfile(profile);
  options.frame = parseFrameSize(size);
  return options;
}

}  // namespace pemo
