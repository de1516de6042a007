#pragma once

#include <cstdint>
#include <string>

#include "services/events/subscriptions.h"

namespace pemo {

/// What an updater reports. Which of the values are set depends on the type.
struct HOTUPDATE {
  enum class Type {
    CHECK_ERROR,        ///< With `message`.
    NEW_VERSION_FOUND,  ///< With `totalSize`.
    ALREADY_UP_TO_DATE,
    UPDATE_PROGRESSION,  ///< With the two percents.
    UPDATE_FINISHED,
    UPDATE_FAILED,  ///< With `totalSize`, unless a check only repeats it.
  };

  /// Every file is in, and the update is being put in place.
  bool isApplying() const { return percentFile >= 100; }

  std::string tag;
  Type eventType;
  std::string message;
  std::uint64_t totalSize = 0;
  double percent = 0;      ///< By size, 0 to 100.
  double percentFile = 0;  ///< By the number of files.
};

/// The bus of the updaters. A send reaches those who were registered when it began and still are.
class HotUpdateEvent : public Subscriptions<HotUpdateEvent> {
 public:
  explicit HotUpdateEvent(Log& log) : Subscriptions(log, HandlerRegistry::Repeats::allowed) {}

  void sendEvent(const HOTUPDATE& event) {
    registry().dispatch(idOf<HOTUPDATE>(), &event, HandlerRegistry::Walk::live, "HOTUPDATE");
  }
  void removeEvent(const Tracked* target) { unRegEventByTarget(target); }

 private:
  friend Subscriptions;

  template <std::same_as<HOTUPDATE>>
  static int idOf() {
    return 0;
  }
};

}  // namespace pemo
