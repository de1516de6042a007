#pragma once

#include <string>

namespace pemo {

class Button;
class UIBase;

/// Holds back a button that asks for an SMS while the screen's `Text_time` counts down. The time
/// goes on running while the screen is closed, if it was closed by the button of `closeOn`.
class SmsCountdown {
 public:
  struct Options {
    std::string button;
    int seconds = 60;
    std::string storeKey;     ///< The stored pair is this with "Time" and with "Count".
    bool blankTitle = false;  ///< The button also shows no title while it is held back.
  };

  /// Resumes a remembered countdown. The screen owns the object.
  SmsCountdown(UIBase& screen, Options options);
  SmsCountdown(const SmsCountdown&) = delete;

  void start() { run(options_.seconds); }
  /// Wires the button that closes the screen.
  void closeOn(std::string_view button);

 private:
  void remember() const;
  void run(int seconds);
  void setCounting(bool counting);

  UIBase& screen_;
  Options options_;
  Button& button_;
  std::string title_;
  int secondsLeft_ = 0;
};

}  // namespace pemo
