#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/tracked.h"
#include "services/frontend.h"

namespace pemo {

class ClipPlayer;
class Node;
class Stage;

/// Covers the screen with a spinner, and takes every touch, while any wait is listed.
class BusyOverlay {
 public:
  enum class Others { keep, close };

  struct Look {
    int z;
    std::string_view name;
    std::string_view spinnerName;
    std::string_view clipFile;
    std::string_view clip;
    bool loops = true;  ///< Otherwise it plays once, again at each `show`.
    float timeScale = 1;
  };

  BusyOverlay(Stage& stage, Look look) : stage_(stage), look_(look) {}

  /// Lists a wait, also one that is listed already.
  void show(WaitId id, Others others = Others::keep);
  /// Removes one listing, if there is any.
  void close(const WaitId& id);
  void closeAll();
  bool findId(const WaitId& id) const;
  bool isShown() const { return !ids_.empty(); }

 private:
  void build();

  Stage& stage_;
  Look look_;
  std::vector<WaitId> ids_;
  Weak<Node> panel_;
  Weak<ClipPlayer> spinner_;
};

/// The app's three overlays, lowest first.
struct BusyOverlays {
  static constexpr const char* retryConnect_tag = "retryConnect";
  static constexpr const char* kLoginWait = "loginMain";

  explicit BusyOverlays(Stage& stage);

  BusyOverlay LoadingUIMgr;          ///< Network waits.
  BusyOverlay LoginLoadingUIMgr;     ///< The sign-in.
  BusyOverlay PortraitLoadingUIMgr;  ///< Asks the player to turn the phone.
};

}  // namespace pemo
