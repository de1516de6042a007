#pragma once

#include <cstdint>

#include "engine/widgets/label.h"

namespace pemo::queen {

/// The big win's amount, which counts up.
class QueenScrollNum final : public Label {
 public:
  explicit QueenScrollNum(Stage& stage);

  /// Starts at half the distance, and so is done after about half of `seconds`. A count of no
  /// seconds is ignored.
  void scrollTo(std::int64_t start, std::int64_t figure, float seconds);
  /// Ends the count.
  void jumpTo(std::int64_t value);
  std::int64_t value() const { return value_; }

 private:
  void showValue(std::int64_t value);

  std::int64_t value_ = 0;
};

}  // namespace pemo::queen
