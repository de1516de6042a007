#pragma once

#include "services/session/user_data.h"
#include "ui/screen_part.h"

namespace pemo::hall {

/// The main screen's menu buttons: what each one opens, and the bottom bar's arrangement.
class HallMenu final : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  void build();
  /// Leaves an agent mail, bank and settings, in the middle of the bottom bar.
  void showAgentUI();
  /// Keeps the state of the chat with an agent, and marks a message that waits.
  void getChatState(const SessionRecord::CustomerStatus& state);

 private:
  void spaceBottomBar();
  void openBank();
  void flashRecharge();
  void onRankList(const notify_rank_list& rank);
  void openChatWebView();
};

}  // namespace pemo::hall
