#pragma once

#include "protocol/records/bank.h"
#include "ui/screen_part.h"
#include "ui/widgets/amount_input.h"

namespace pemo {

/// The bank's page for taking coins out and for putting them in.
class CoinsPage : public ScreenPart {
 public:
  enum class Mode { take, save };

  explicit CoinsPage(UIBase& screen);

  void open(Mode mode);
  void resetOutIn() { slideTo(0); }

 private:
  void slideTo(int percent);
  void setSliderNum(int step);
  void take();
  void save();
  /// The typed amount, cut down to what is there. Nothing, and a message, if there is none.
  std::optional<std::int64_t> amountOf(std::int64_t available, const std::string& whenBlank,
                                       const std::string& whenBroke);
  template <class Reply>
  void onMoved(const Reply& reply);

  AmountInput amount_;
  Mode mode_ = Mode::take;
};

/// The session's balances, as amounts that are safe to reckon with.
std::int64_t carriedCoins(const UserData& user);
std::int64_t bankCoins(const UserData& user);

/// Writes them into every label of the bank screen.
void showBalances(const UIBase& screen);

}  // namespace pemo
