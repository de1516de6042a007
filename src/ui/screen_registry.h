#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/ui_base.h"

namespace pemo {

/// The screen registry. Features open each other's screens by the names given here.
class UI {
 public:
  /// Where the player is when a screen opens; the gallery and the tests go there first.
  enum class Place { login, hall };

  struct Entry {
    std::function<std::unique_ptr<UIBase>(Context&, const std::any& argument)> make;
    Place place;
  };

  template <class Screen>
  void add(std::string name, Place place = Place::hall) {
    insert(std::move(name), {[](Context& context, const std::any&) -> std::unique_ptr<UIBase> {
                               return std::make_unique<Screen>(context);
                             },
                             place});
  }

  /// For a screen whose constructor takes an `Argument` after the context. Whoever opens it by name
  /// passes exactly that type, or nothing for `fallback`.
  template <class Screen, class Argument>
  void add(std::string name, Argument fallback = {}, Place place = Place::hall) {
    insert(std::move(name),
           {[fallback](Context& context, const std::any& given) -> std::unique_ptr<UIBase> {
              return std::make_unique<Screen>(
                  context, given.has_value() ? std::any_cast<Argument>(given) : fallback);
            },
            place});
  }

  /// For a screen that `entry` builds in its own way, such as one that shares a piece of its
  /// feature with the feature's other screens.
  void add(std::string name, Entry entry) { insert(std::move(name), std::move(entry)); }

  /// Null, and a line in the log, when no screen has that name.
  std::unique_ptr<UIBase> make(Context& context, std::string_view name,
                               const std::any& argument = {}) const;
  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

 private:
  void insert(std::string name, Entry entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pemo
