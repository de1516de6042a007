#pragma once

#include <variant>

#include "app/app.h"

namespace pemo {

/// Whether a program offers `--seed`. Without it the seed comes from the clock.
enum class SeedOption { no, yes };

/// The options, or the status to exit with after help or a complaint has been printed.
std::variant<AppOptions, int> parseCommandLine(int argc, char** argv, SeedOption seedOption);

/// Reads "1334x750". Throws an `Error` for anything else.
Size parseFrameSize(std::string_view text);

}  // namespace pemo
