#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pemo::bench {

/// One row of the table that `./dev bench` prints.
struct Figure {
  std::string name;
  double measured = 0;
  double limit = 0;  ///< The target: at most this.
  std::string unit;
};

using Figures = std::vector<Figure>;

/// The mean seconds that one call of `body` takes.
double secondsPerCall(const std::function<void()>& body);

/// The seconds that a single call of `body` takes.
double secondsOnce(const std::function<void()>& body);

/// The value that `share` (0 to 1) of the samples do not exceed.
double percentile(std::vector<double> samples, double share);

/// This process's resident memory.
double residentMegabytes();

}  // namespace pemo::bench
