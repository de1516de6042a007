#pragma once

#include "ui/screen_part.h"

namespace pemo {

struct notify_christmas_info;
struct notify_crowd_funding_activity_state;
struct notify_dragon_fortune_claim_info;
struct notify_dragon_fortune_info;
struct notify_manghe_info;
struct notify_zhuanpan_info2;

namespace hall {

/// The row of activity buttons at the top right. A timed activity's button shows once the server
/// has said that it is open.
class ActivityRow final : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  void requestStates();
  /// Lines the visible buttons up, leftwards from the right edge; a long row scrolls.
  void sortBtn();
  /// Ends the wait for the fortune tree's state.
  void stopWaiting();

 private:
  void show(std::string_view button, bool open);
  void requestTreeClaim();

  void onChristmas(const notify_christmas_info& event);
  void onWheel(const notify_zhuanpan_info2& wheel);
  void onLottery(const notify_crowd_funding_activity_state& lottery);
  void onBlindBox(const notify_manghe_info& box);
  void onTree(const notify_dragon_fortune_info& tree);
  void onTreeClaim(const notify_dragon_fortune_claim_info& claim);
};

}  // namespace hall
}  // namespace pemo
