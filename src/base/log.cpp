/*
 * Formats faults, writes them to stderr and keeps them in bounded lists, where a new line pushes
 * out the oldest.
 */
#include "base/log.h"

#include <cstdio>

namespace pemo {
namespace {

void appendBounded(std::deque<std::string>& lines, std::string line) {
  if (lines.size() == Log::kHistoryLimit) lines.pop_front();
  lines.push_back(std::move(line));
}

}  // namespace

void Log::error(std::string_view where, std::string_view what) {
  const std::string line = fmt::format("error in {}: {}", where, what);
  // Goes on counting after `errors_` has begun to drop lines.
  ++errorCount_;
  appendBounded(errors_, line);
  write(line, true);
}

void Log::missing(std::string_view resource) {
  if (missing_.contains(resource)) return;
  // Once the set is full, new names are not remembered and are written at each request.
  if (missing_.size() < kHistoryLimit) missing_.emplace(resource);
  write(fmt::format("missing resource: {}", resource), true);
}

void Log::clearFaults() {
  errors_.clear();
  errorCount_ = 0;
  missing_.clear();
}

void Log::write(std::string line, bool toConsole) {
  if (toConsole) std::fprintf(stderr, "%s\n", line.c_str());
  if (options_.keep) appendBounded(history_, std::move(line));
}

}  // namespace pemo
