#pragma once

#include "views/hall/activity_row.h"

namespace pemo {

struct nodify_get_config;
struct notify_sign_in_list;
struct notify_whether_can_open_red_packet;

namespace hall {

/// Fetches the hall's configuration, once for each login, and then greets the player with a chain
/// of pop-ups. Each opens when the one before it is dismissed.
class PopUpChain final : public ScreenPart {
 public:
  PopUpChain(UIBase& screen, ActivityRow& activities)
      : ScreenPart(screen), activities_(activities) {}

  void getHttpNotice();
  /// Offers a red packet, if the server has one that can be opened.
  void reqRedPack();

  // A second chain, which the greeting does not run.
  void popRankLh();
  void popRedPack();
  void popRegistMobile();
  void popZhangyishucai();

 private:
  void receiveHttpNotice(const nodify_get_config& config);
  void sendSetChannelRequest();

  void popGuide();
  void popRegitGiveAwayCoin();
  void popAlert();
  void showGetNewCardPOP();
  void popSignIn();
  void onSignInList(const notify_sign_in_list&);
  void onRedPacketState(const notify_whether_can_open_red_packet& packet);

  /// A step as a callback, for a pop-up that may outlast the hall.
  std::function<void()> then(void (PopUpChain::*step)());

  ActivityRow& activities_;
};

}  // namespace hall
}  // namespace pemo
