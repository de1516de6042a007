#include <optional>

#include "base/num_ex.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/sprite.h"
#include "services/config/tables.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/player_info/agent_contacts.h"
#include "views/player_info/screens.h"
#include "views/player_info/width_limit.h"

namespace pemo {
namespace {

constexpr int kNameWidth = 14;
constexpr int kSuccess = 1;

/// The player's own profile. Edits stay on the screen until it is closed; then what changed is
/// sent, and the screen waits for the answers before it goes.
class LayerPlayerInfoMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_player_info_main"}; }

  void updateUI() override {
    showHead();
    regEvent("btn_close", [this] { closeNet(); });
    buildSexBoxes();
    buildNameBox();
    showSignature();
    regEvent("btn_head_upload", [this] { ui().pushOnTopLayer("LayerInfoHead"); });
    setText("text_take_enter", NumEx::toComma(role().money));
    setText("text_bank_enter", NumEx::toComma(static_cast<std::int64_t>(
                                   std::min<std::uint64_t>(role().bank_money, INT64_MAX))));
    setText("text_id", std::to_string(role().id));
    node("Panel_dailiweixin").setVisible(user().isAgent());
    node("Panel_tips").setVisible(!user().isAgent());
    if (user().isAgent()) {
      contacts_.emplace(*this, [this](bool accepted) { onAnswer(accepted); });
      contacts_->reqContacts();
    }
  }

  void viewEnter() override {
    events().regEvent<event::hall_role_ionfo>(this, &LayerPlayerInfoMain::showHead);
  }

  void viewExit() override {
    if (contacts_) contacts_->retire();
  }

 private:
  const notify_roleinfo_msg& role() const { return user().getRoleInfo(); }
  CheckBox& manBox() const { return node<CheckBox>("checkBox_man"); }
  CheckBox& womanBox() const { return node<CheckBox>("checkBox_woman"); }
  EditBox& nameBox() const { return editBox("image_name_bg"); }
  EditBox& signatureBox() const { return editBox("image_sign_bg"); }

  void showHead() {
    node<Sprite>("image_head_bg").setPicture(CommonFunc::headPicture(stage(), role().head_photo));
  }

  void buildSexBoxes() {
    showSex(role().sex);
    for (CheckBox* box : {&manBox(), &womanBox()}) {
      box->onChanged([this, box](bool selected) {
        // A pair of which one is always selected: touching the selected one swaps them.
        CheckBox& other = box == &manBox() ? womanBox() : manBox();
        other.setSelected(!selected);
        sex_ = manBox().isSelected() ? sex::man : sex::woman;
      });
    }
  }

  /// Any sex but a man's shows as a woman's, and is sent only if a box is touched.
  void showSex(sex value) {
    manBox().setSelected(value == sex::man);
    womanBox().setSelected(value != sex::man);
    sex_ = value;
  }

  /// A box shows a text from the server as it can: a byte that is no UTF-8 becomes U+FFFD. What
  /// it shows then is what an untouched box holds, so that only the player's edits are sent.
  static std::string show(EditBox& box, std::string_view text) { return box.setText(text).text(); }

  void buildNameBox() {
    shownName_ = show(nameBox(), role().nickname);
    nameBox().onEdit([this](EditEvent event) {
      if (!nameLimit_.check(nameBox(), event) || event != EditEvent::ended) return;
      const std::string typed = nameBox().text();
      if (typed == shownName_) {
        nickname_.reset();
      } else {
        nickname_ = typed.empty() ? role().nickname : context().tables.shield(typed).text;
      }
    });
  }

  void showSignature() { shownSignature_ = show(signatureBox(), role().signature); }

  void closeNet() {
    refused_ = false;
    int sent = 0;
    if (nickname_ && nickname_->find(' ') != std::string::npos) {
      tip("player_nick_name_tip_2");
    } else if (nickname_ && *nickname_ != role().nickname) {
      ++sent;
      net().sendSyn(req_rename{.new_name = *nickname_}, this, &LayerPlayerInfoMain::onRenamed);
    }
    if (sex_ != role().sex) {
      ++sent;
      net().sendSyn(req_update_sex{.new_sex = sex_}, this, &LayerPlayerInfoMain::onSexUpdated);
    }
    if (const std::string signature = signatureBox().text();
        signature != shownSignature_ && signature != role().signature) {
      ++sent;
      net().sendSyn(req_update_signature{.new_signature = signature}, this,
                    &LayerPlayerInfoMain::onSignatureUpdated);
    }
    if (contacts_) sent += contacts_->send();
    waiting_ += sent;
    if (sent == 0) close();
  }

  void onRenamed(const notify_rename_result& reply) {
    if (reply.is_success != kSuccess) {
      shownName_ = show(nameBox(), role().nickname);
      nickname_.reset();
    }
    onAnswer(reply.is_success == kSuccess, "昵称修改失败，请换一个昵称");
  }

  void onSexUpdated(const notify_update_sex_result& reply) {
    if (reply.is_success != kSuccess) showSex(role().sex);
    onAnswer(reply.is_success == kSuccess, "性别修改失败，请稍后再试");
  }

  void onSignatureUpdated(const notify_update_signature_result& reply) {
    if (reply.is_success != kSuccess) showSignature();
    onAnswer(reply.is_success == kSuccess, "签名修改失败，请修改后再试");
  }

  /// The screen goes once every answer has come and none was a refusal; a refused edit shows
  /// the old value again and keeps the screen open.
  void onAnswer(bool accepted, std::string_view refusal = {}) {
    if (!accepted && !refusal.empty()) tipText(std::string(refusal));
    refused_ = refused_ || !accepted;
    waiting_ = std::max(waiting_ - 1, 0);
    if (waiting_ == 0 && !refused_) close();
  }

  std::optional<AgentContacts> contacts_;
  WidthLimit nameLimit_{kNameWidth};
  std::optional<std::string> nickname_;
  std::string shownName_;
  std::string shownSignature_;
  sex sex_ = sex::man;
  int waiting_ = 0;
  bool refused_ = false;
};

}  // namespace

void addLayerPlayerInfoMain(UI& ui) { ui.add<LayerPlayerInfoMain>("LayerPlayerInfoMain"); }

}  // namespace pemo
