#pragma once

#include <map>
#include <string>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The daily tasks, phone binding, the daily give and suggestions.
class Tasks final : public Feature {
 public:
  explicit Tasks(Sandbox& sandbox);

  /// The suggestions that an account sent, oldest first.
  static std::vector<std::string> suggestionsOf(const Account& account);

 private:
  void handleTasks();
  void handlePhones();
  void handleSuggestions();

  /// Today's counts of an account; they start again every day.
  Json todayOf(const Account& account) const;
  std::int64_t today() const;

  std::map<std::uint64_t, std::string> applied_;  ///< The number each role asked a code for.
};

}  // namespace pemo::sandbox
