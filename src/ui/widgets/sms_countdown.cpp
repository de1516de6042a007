/*
 * Runs the wait between two SMS requests and carries it over a closed screen. Closing through the
 * wired button stores the current time and the seconds left, and the constructor works out from
 * them what remains.
 */
#include "ui/widgets/sms_countdown.h"

#include "base/time_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "platform/key_value_store.h"
#include "ui/count_down_text.h"
#include "ui/ui_base.h"

namespace pemo {

// The order of the members matters: `button_` is looked up by a name in `options_`, and `title_`
// is read from `button_` before a countdown can blank it.
SmsCountdown::SmsCountdown(UIBase& screen, Options options)
    : screen_(screen),
      options_(std::move(options)),
      button_(screen.node<Button>(options_.button)),
      title_(button_.title().text()) {
  // Closed at time 1000 with 40 seconds left, the wait ends at 1040: reopening at 1015 resumes
  // with 25 seconds, and reopening at 1050 gives -10, which frees the button.
  const Context& context = screen.context();
  const std::int64_t end = context.store.getInteger(options_.storeKey + "Time") +
                           context.store.getInteger(options_.storeKey + "Count");
  // A clock that was set back must not lengthen the wait.
  const auto left = std::min<std::int64_t>(end - context.time.getNow(), options_.seconds);
  left > 0 ? run(static_cast<int>(left)) : setCounting(false);
}

void SmsCountdown::run(int seconds) {
  setCounting(true);
  Label& label = screen_.node<Label>("Text_time");
  const auto show = [this, &label](float left) {
    // The number shown is also kept, since `remember` stores it.
    label.setText(std::to_string(secondsLeft_ = static_cast<int>(left)));
  };
  CountDownText(label, static_cast<float>(seconds), 1, show, [this] { setCounting(false); });
}

void SmsCountdown::setCounting(bool counting) {
  screen_.node("Text_time").setVisible(counting);
  button_.setString(counting && options_.blankTitle ? "" : title_).setUsable(!counting);
}

void SmsCountdown::closeOn(std::string_view button) {
  screen_.regEvent(button, [this] {
    remember();
    screen_.close();
  });
}

void SmsCountdown::remember() const {
  // With no seconds left to save, a pair stored earlier stays as it is.
  if (secondsLeft_ == 0) return;
  const Context& context = screen_.context();
  context.store.setInteger(options_.storeKey + "Time", context.time.getNow());
  context.store.setInteger(options_.storeKey + "Count", secondsLeft_);
}

}  // namespace pemo
