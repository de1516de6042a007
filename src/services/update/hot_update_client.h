#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/update/update_services.h"
#include "services/update/hot_update_event.h"

namespace pemo {

class AssetUpdater;

inline constexpr std::string_view kHallTag = "hall";

enum class UPDATE_STATUS { UNCHECK = -1, ERROR, OLD, UPDATING, FAILED, FINISH };

/// Names a package and the place that it comes from.
struct UpdateRequest {
  /// `mirror` is `HOT_UPDATE_URL`.
  static UpdateRequest hall(const std::string& mirror);
  static UpdateRequest game(const std::string& mirror, const std::string& tag);

  std::string tag;
  std::string url;   ///< The package's folder on the mirror, ending in "/".
  std::string path;  ///< Its folder among the resources; empty for the hall.
};

/// "977KB" up to a million bytes, "0.95M" above.
std::string sizeText(std::uint64_t bytes);

/// The updater of one package. What it knows already, it reports inside the call that asks.
class HotUpdateClient {
 public:
  HotUpdateClient(UpdateRequest request, const UpdateServices& services, HotUpdateEvent& events);
  ~HotUpdateClient();

  void checkUpdate();
  /// Starts at once, outside the manager's queue.
  void startUpdate();
  void downloadFailedAssets();
  /// Ends whatever is under way. The updater checks and downloads no more.
  void realseHotUpdate() { released_ = true; }

  std::string getTotalSize() const { return sizeText(totalSize_); }
  std::string getDownloadSize() const;
  std::string getLocalVersion() const;
  std::string getRemoteVersion() const;
  UPDATE_STATUS status() const { return status_; }
  bool isUpdating() const { return status_ == UPDATE_STATUS::UPDATING && !released_; }
  bool isUpdated() const { return status_ == UPDATE_STATUS::FINISH; }

  void poll();
  bool busy() const;

 private:
  class Translator;

  void send(HOTUPDATE event);
  void sendProgress();

  UpdateRequest request_;
  HotUpdateEvent& events_;
  UPDATE_STATUS status_ = UPDATE_STATUS::UNCHECK;
  std::uint64_t totalSize_ = 0;
  double percent_ = 0;
  double percentFile_ = 0;
  bool upToDate_ = false;
  bool released_ = false;  ///< The updater goes at the next poll: a listener may be inside it.
  std::unique_ptr<AssetUpdater> updater_;
};

}  // namespace pemo
