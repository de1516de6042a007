#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/tracked.h"
#include "services/update/hot_update_client.h"

namespace pemo {

/// Owns the updaters by tag, and queues the games' downloads so that five run at a time.
class HotUpdateManager : public Tracked {
 public:
  using Toast = std::function<void(const std::string&)>;

  HotUpdateManager(const UpdateServices& services, Toast toast);

  HotUpdateEvent& events() { return events_; }

  /// The first request for a tag creates its updater; the address of a later one is ignored.
  /// `getUpdate(UpdateRequest::game(settings.HOT_UPDATE_URL, tag))`.
  HotUpdateClient& getUpdate(const UpdateRequest& request);

  /// True when the download has started or waits for its turn.
  bool startUpdate(const std::string& tag);
  /// The same without the waiting list.
  bool startUpdate2(const std::string& tag);

  bool checkIswaitingLoad(std::string_view tag) const;
  /// The first tag that waits, or an empty text.
  std::string getNextUpdate() const;
  void insertUpdateList(const std::string& tag);

  /// Once a frame.
  void poll();
  /// True while an updater is at work, so that simulated time can wait for it.
  bool busy() const;

 private:
  void hotUpdateEvent(const HOTUPDATE& event);
  /// Null when the tag may not start now.
  HotUpdateClient* admit(const std::string& tag);
  std::ptrdiff_t runningCount() const;

  UpdateServices services_;
  Toast toast_;
  HotUpdateEvent events_;
  std::map<std::string, HotUpdateClient, std::less<>> updaters_;
  std::vector<std::string> waiting_;  ///< Asked for and not finished, so the running ones too.
};

}  // namespace pemo
