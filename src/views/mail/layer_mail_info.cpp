#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "services/audio/audio_mgr.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/common_red_point.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/mail/mail_claims.h"
#include "views/mail/mail_texts.h"
#include "views/mail/screens.h"

namespace pemo {
namespace {

constexpr int kMaintenanceNotice = 6;

/// One mail, with its attachments and the button that claims them.
class LayerMailInfo final : public UIBase {
 public:
  LayerMailInfo(Context& context, MailClaims& claims, MailArgument mail)
      : UIBase(context), claims_(claims), mail_(std::move(mail)) {}
  WidgetName getWidgetName() const override { return {"layer_mail"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    regEvent("Button_sure", [this] { close(); });
    setText("Text_time", mail::receiptTime(mail_.recv_time));
    mail_.title.empty() ? showTyped() : showTitled();
    showAttachments();
    regEvent("Button_get", [this] {
      claims_.claim(context(), mail_.email_id, this, &LayerMailInfo::getMailCallBack);
    });
    const bool reward = CommonRedPoint::carriesCoins(mail_);
    node("Button_sure").setVisible(!reward);
    node("Button_get").setVisible(reward);
    node("Panel_award").setVisible(reward);
  }

 private:
  void showTitled() {
    setText("Text_title_content", mail_.title);
    showContent(mail_.content);
  }

  void showTyped() {
    const mail::Wording wording = mail::wordingOf(context().texts, mail_);
    setText("Text_title_content", wording.title);
    if (wording.content) showContent(*wording.content);
    if (mail_.email_type == kMaintenanceNotice) {
      node<Button>("Button_get").setString("").setPicture("res/hall/common/btn_sure.png");
    }
  }

  /// The area grows by a row for every 45 bytes, and never cuts the text short.
  void showContent(std::string_view content) {
    constexpr std::size_t kBytesPerRow = 45;
    constexpr float kRowHeight = 30;
    Label& label = node<Label>("Text_content_lab").setText(content);
    auto& area = node<ScrollView>("ScrollView_1");
    const float rows = static_cast<float>(content.size() / kBytesPerRow);
    const float height = std::max({rows * kRowHeight, area.size().height, label.size().height});
    area.setContentSize({area.size().width, height});
    label.setPosition({0, height});
    area.jumpToStart();
  }

  /// One cell a place of the row's size, side by side, as large as the layout has them. A row
  /// longer than the room before the claim button scrolls.
  void showAttachments() {
    const Node& place = node("Panel_award");
    const Node& cellTemplate = node("Panel_cell");
    auto& row = node<ScrollView>("ScrollView_award");
    const float width = place.size().width;
    const float length = width * static_cast<float>(mail_.attachments.size());
    row.setContentSize({std::max(length, row.size().width), row.size().height});
    // The cells stand in the place's space; the row's content starts where the row does.
    const Vec2 origin = row.position();
    for (std::size_t i = 0; i < mail_.attachments.size(); ++i) {
      Node& cell = row.content().addChild(cellTemplate.clone());
      cell.show().setPosition(
          Vec2{width / 2 + static_cast<float>(i) * width, place.size().height / 2} - origin);
      cell.findNode<Label>("Text_7").setText(std::to_string(mail_.attachments[i].award_value));
    }
    row.jumpToStart();
  }

  /// Every claim's answer comes here once the player has pressed to claim: only this mail's counts,
  /// whichever screen claimed it.
  void getMailCallBack(const notify_get_email_attachments& reply) {
    if (mail::plainId(reply.email_id) != mail_.email_id) return;
    if (!mail::isNegated(reply.email_id)) {
      toastText("领取成功");
      audio().playEffect("res/hall/mail/claim");
    }
    events().sendEvent(event::email_update_list_tag{reply.email_id});
    close();
  }

  MailClaims& claims_;
  MailArgument mail_;
};

}  // namespace

void addLayerMailInfo(UI& ui, const std::shared_ptr<MailClaims>& claims) {
  ui.add("LayerMailInfo",
         {[claims](Context& context, const std::any& mail) -> std::unique_ptr<UIBase> {
            return std::make_unique<LayerMailInfo>(
                context, *claims,
                mail.has_value() ? std::any_cast<MailArgument>(mail) : MailArgument{});
          },
          UI::Place::hall});
}

}  // namespace pemo
