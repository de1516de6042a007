#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/records/role.h"
#include "ui/screen_part.h"
#include "views/player_info/width_limit.h"

namespace pemo {

/// The WeChat id and QQ number that an agent shows on the agent's card. The server's role info
/// carries neither, so the profile fetches them when it opens.
class AgentContacts : public ScreenPart {
 public:
  /// `onAnswer` hears each update's reply: true when it was taken.
  AgentContacts(UIBase& screen, std::function<void(bool accepted)> onAnswer);

  void reqContacts();
  /// Sends what is set, changed or not, since there is nothing to compare it with. The count sent.
  int send();

 private:
  void onWechatEdit(EditEvent event);
  void onQqEdit(EditEvent event);
  void showWechat(const notify_get_weixin_id_result& reply);
  void showQq(const notify_get_qq_result& reply);
  void showServerWechat();
  void onWechatUpdated(const notify_update_weixin_id_result& reply);
  void onQqUpdated(const notify_update_qq_result& reply);

  EditBox& wechatBox() const;
  EditBox& qqBox() const;

  std::function<void(bool)> onAnswer_;
  WidthLimit wechatLimit_;
  WidthLimit qqLimit_;
  // Unset until the server's value arrives or the agent types; nothing unset is sent.
  std::optional<std::string> wechat_;
  std::optional<std::string> qq_;
  // What the server holds, shown again after a refused update.
  std::string shownWechat_;
  std::string shownQq_;
  // What the box shows of a server's id that holds bytes that are no UTF-8. Left as it is, the box
  // holds no id of the agent's, and nothing is sent for it.
  std::optional<std::string> strayWechat_;
  // A fetch that answers after the agent has typed leaves the typing alone.
  bool wechatTyped_ = false;
  bool qqTyped_ = false;
};

}  // namespace pemo
