/*
 * Fetches an agent's WeChat id and QQ number, follows the edits to their boxes and sends the
 * values back. Replies to reqContacts fill the boxes unless the agent has typed first, the edit
 * handlers keep wechat_ and qq_ current, and send makes one update of each that is set. An
 * update's reply ends in onAnswer_, so the owner can count answers against the number that send
 * returned.
 */
#include "views/player_info/agent_contacts.h"

#include <algorithm>

#include "base/string_ex.h"
#include "services/config/tables.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

constexpr int kWechatWidth = 14;
constexpr int kQqWidth = 12;
constexpr int kSuccess = 1;

// Keeps the digits in their order: "12a-3" gives "123", and a text without digits gives an empty
// string.
std::string digitsOf(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), StringEx::isDigit);
  return digits;
}

}  // namespace

// The QQ limit remembers digits alone, so a change past 12 columns falls back to bare digits,
// while the WeChat box gets its last accepted text back whole.
AgentContacts::AgentContacts(UIBase& screen, std::function<void(bool)> onAnswer)
    : ScreenPart(screen),
      onAnswer_(std::move(onAnswer)),
      wechatLimit_(kWechatWidth),
      qqLimit_(kQqWidth, digitsOf) {
  wechatBox().onEdit([this](EditEvent event) { onWechatEdit(event); });
  qqBox().onEdit([this](EditEvent event) { onQqEdit(event); });
}

EditBox& AgentContacts::wechatBox() const { return screen_.editBox("image_weixin"); }
EditBox& AgentContacts::qqBox() const { return screen_.editBox("image_qq"); }

void AgentContacts::reqContacts() {
  net().sendSyn(req_get_weixin_id{.role_id = user().getRoleID()}, this, &AgentContacts::showWechat,
                Busy::no, IfLost::askAgain);
  net().sendSyn(req_get_qq{}, this, &AgentContacts::showQq, Busy::no, IfLost::askAgain);
}

void AgentContacts::onWechatEdit(EditEvent event) {
  EditBox& box = wechatBox();
  // A change that was too wide has already been taken back here, so the value to send stays as it
  // was.
  if (!wechatLimit_.check(box, event)) return;
  const std::string masked = context().tables.shield(box.text()).text;
  if (box.text() == strayWechat_) {
    wechat_.reset();
  } else if (event == EditEvent::changed) {
    wechatTyped_ = true;
    wechat_ = masked;
  } else if (event == EditEvent::ended) {
    // An id left empty is unset and not sent. The QQ number has no such step: an emptied one stays
    // set and is sent empty.
    wechat_ = masked.empty() ? std::nullopt : std::optional(masked);
  }
}

void AgentContacts::onQqEdit(EditEvent event) {
  EditBox& box = qqBox();
  if (!qqLimit_.check(box, event)) return;
  if (event == EditEvent::changed || event == EditEvent::ended) {
    // Only a change counts as typing, so entering and leaving the box still lets a late reply fill
    // it.
    qqTyped_ = qqTyped_ || event == EditEvent::changed;
    qq_ = digitsOf(context().tables.shield(box.text()).text);
  }
}

void AgentContacts::showWechat(const notify_get_weixin_id_result& reply) {
  // Recorded even if the agent has typed, so that a refused update has a value to go back to.
  shownWechat_ = reply.weixin_id;
  if (wechatTyped_) return;
  showServerWechat();
  if (!strayWechat_) wechat_ = reply.weixin_id;
}

void AgentContacts::showServerWechat() {
  // Reading the text back shows whether the box could hold the id unaltered; if not, the altered
  // text is kept to recognise an untouched box.
  const std::string shown = wechatBox().setText(shownWechat_).text();
  strayWechat_ = shown == shownWechat_ ? std::nullopt : std::optional(shown);
  wechatLimit_.remember(shownWechat_);
}

void AgentContacts::showQq(const notify_get_qq_result& reply) {
  shownQq_ = reply.qq;
  if (qqTyped_) return;
  qq_ = digitsOf(reply.qq);
  qqBox().setText(reply.qq);
  qqLimit_.remember(reply.qq);
}

int AgentContacts::send() {
  int sent = 0;
  if (wechat_) {
    ++sent;
    net().sendSyn(req_update_weixin_id{.new_weixin_id = *wechat_}, this,
                  &AgentContacts::onWechatUpdated);
  }
  if (qq_) {
    ++sent;
    net().sendSyn(req_update_qq{.new_qq = *qq_}, this, &AgentContacts::onQqUpdated);
  }
  return sent;
}

void AgentContacts::onWechatUpdated(const notify_update_weixin_id_result& reply) {
  const bool accepted = reply.is_success == kSuccess;
  if (accepted) {
    // An edit since the send may have unset wechat_; the id shown before then stands.
    shownWechat_ = wechat_.value_or(shownWechat_);
  } else {
    screen_.tipText("微信号修改失败，请检查后重试");
    wechat_.reset();
    wechatTyped_ = false;
    showServerWechat();
  }
  // Comes last, because the profile may close itself in this call.
  onAnswer_(accepted);
}

void AgentContacts::onQqUpdated(const notify_update_qq_result& reply) {
  const bool accepted = reply.is_success == kSuccess;
  if (accepted) {
    shownQq_ = qq_.value_or(shownQq_);
  } else {
    screen_.tipText("QQ号修改失败，请检查后重试");
    qq_.reset();
    qqTyped_ = false;
    qqBox().setText(shownQq_);
    qqLimit_.remember(shownQq_);
  }
  onAnswer_(accepted);
}

}  // namespace pemo
