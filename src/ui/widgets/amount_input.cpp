/*
 * Reads and writes an amount in an edit box and keeps the hint in step with it. Typing reaches
 * `showHint` through the edit callback, and changes made in code reach it through `write`.
 */
#include "ui/widgets/amount_input.h"

#include "base/num_ex.h"
#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"

namespace pemo {

AmountInput::AmountInput(EditBox& box, Label* hint) : box_(box), hint_(hint) {
  // The callback holds a copy, which refers to the same box and label, so it does not depend on
  // this object's lifetime.
  box.onEdit([input = *this](EditEvent) { input.showHint(); });
  showHint();
}

std::string AmountInput::text() const { return box_.text(); }

std::optional<std::int64_t> AmountInput::exact() const { return NumEx::parseAmount(text()); }

std::optional<std::int64_t> AmountInput::atMost(std::int64_t limit) const {
  if (!StringEx::allIs(text(), StringEx::isDigit)) return std::nullopt;
  return std::min(exact().value_or(limit), limit);
}

// The old value is capped first so that the sum cannot overflow: adding 100 caps it at INT64_MAX -
// 100.
void AmountInput::add(std::int64_t amount) const {
  set(atMost(INT64_MAX - amount).value_or(0) + amount);
}

void AmountInput::write(std::string_view text) const {
  box_.setText(text);
  showHint();
}

void AmountInput::showHint() const {
  if (!hint_) return;
  const auto amount = exact();
  hint_->setText(amount ? NumEx::toOmitEx(*amount) : "").setVisible(amount.has_value());
}

std::string amountText(std::int64_t amount) { return amount < 0 ? "" : NumEx::toComma(amount); }

std::string amountText(std::uint64_t amount) {
  // A value above INT64_MAX turns negative here and so gives an empty text.
  return amountText(static_cast<std::int64_t>(amount));
}

std::string amountText(std::string_view decimal) {
  return amountText(NumEx::parseAmount(decimal).value_or(-1));
}

}  // namespace pemo
