#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

class EditBox;
class Label;

/// An edit box for an amount of coins, with an optional hint that spells the amount out.
class AmountInput {
 public:
  explicit AmountInput(EditBox& box, Label* hint = nullptr);

  std::string text() const;
  /// Nothing unless the text is a number that 64 bits hold.
  std::optional<std::int64_t> exact() const;
  /// The same, but any longer run of digits counts as `limit`, as does any number above it.
  std::optional<std::int64_t> atMost(std::int64_t limit) const;

  void set(std::int64_t amount) const { write(std::to_string(amount)); }
  /// A box that holds no number starts from 0.
  void add(std::int64_t amount) const;
  void clear() const { write(""); }

 private:
  void write(std::string_view text) const;
  void showHint() const;

  EditBox& box_;
  Label* hint_;
};

/// An amount from the server in groups of four digits; empty for one that cannot be an amount.
std::string amountText(std::int64_t amount);
std::string amountText(std::uint64_t amount);
std::string amountText(std::string_view decimal);
inline std::string amountText(std::int32_t amount) { return amountText(std::int64_t{amount}); }

}  // namespace pemo
