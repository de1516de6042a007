#include <map>

#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "services/audio/audio_mgr.h"
#include "services/config/local_str.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/common_red_point.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/mail/mail_claims.h"
#include "views/mail/mail_texts.h"
#include "views/mail/screens.h"

namespace pemo {
namespace {

enum class Page { notices = 1, rewards = 2 };

constexpr std::string_view kReader = "layer_mail";
constexpr std::string_view kReadIcon = "res/hall/mail/youjian-1.png";
constexpr std::string_view kUnreadIcon = "res/hall/mail/youjian-2.png";

/// The player's mail: notices to read and delete on one page, rewards to claim on the other.
/// Mails come into the session from the server's pushes; the box only takes them out.
class LayerMailMain final : public UIBase {
 public:
  LayerMailMain(Context& context, MailClaims& claims) : UIBase(context), claims_(claims) {}
  WidgetName getWidgetName() const override { return {"layer_mail_main"}; }

  void updateUI() override {
    regEvent("btn_back", [this] { close(); }).closeClickEffect();
    regEvent("Button_game", [this] { switchPage(Page::notices); });
    regEvent("Button_xitong", [this] { switchPage(Page::rewards); });
    regEvent("btn_get", [this] { claimAll(); });
    regEvent("btn_deleted", [this] { deleteSelected(); });
    node<CheckBox>("cb_selectedall").onChanged([this](bool ticked) {
      ticked ? selectAllMail() : removeAllSeletedMail();
    });
    pageManager();
    createListView();
  }

  void viewEnter() override { events().regEvent(this, &LayerMailMain::updateEmailList); }

 private:
  /// The claims of "claim all" that are still unanswered, and what the answered ones brought. A
  /// press made while claims are unanswered adds to them, so that one tip tells every coin; and so
  /// does a mail whose claim the reader made, since it is answered here all the same.
  struct ClaimAll {
    std::map<std::string, __int128> waiting;  ///< By mail id: its attachments.
    __int128 total = 0;
  };

  SessionRecord& session() const { return user().getUserData(); }
  const Node& cellTemplate() const { return node("Panel_cell"); }

  void switchPage(Page page) {
    if (page == page_) return;
    page_ = page;
    pageManager();
  }

  void pageManager() {
    const bool notices = page_ == Page::notices;
    node<Button>("Button_game").setUsable(!notices);
    node<Button>("Button_xitong").setUsable(notices);
    node("ListView_mail").setVisible(notices);
    node("ListView_mail_xitong").setVisible(!notices);
    node("btn_get").setVisible(!notices);
    node("cb_selectedall").setVisible(notices);
    node("btn_deleted").setVisible(notices);
  }

  /// Shows the session's mails. Only mails that are still listed stay selected, and a cell is
  /// ticked exactly when its mail is.
  void createListView() {
    shown_ = session().emails;
    std::erase_if(selected_, [this](const std::string& id) {
      return std::ranges::none_of(shown_, [&id](const email& mail) {
        return mail.email_id == id && !CommonRedPoint::carriesCoins(mail);
      });
    });
    std::vector<email> notices;
    std::vector<email> rewards;
    for (const email& mail : shown_)
      (CommonRedPoint::carriesCoins(mail) ? rewards : notices).push_back(mail);

    const auto fill = [this](Node& cell, const email& mail, std::size_t) { rankCell(cell, mail); };
    fillRows(node<ListView>("ListView_mail"), cellTemplate(), std::move(notices), fill);
    fillRows(node<ListView>("ListView_mail_xitong"), cellTemplate(), rewards, fill);
    node("panel_text").setVisible(shown_.empty());
    node("red_0").setVisible(!rewards.empty());
  }

  void rankCell(Node& cell, const email& mail) {
    cell.setName(fmt::format("mail_{}", mail.email_id));
    showData(cell, mail);
    regEvent(cell.as<Widget>(), [this, &cell, id = mail.email_id] { openMail(cell, id); });
    cell.findNode<CheckBox>("cb_select").onChanged([this, id = mail.email_id](bool ticked) {
      ticked ? intertSelected(id) : removeSelected(id);
    });
  }

  void showData(Node& cell, const email& mail) const {
    const bool read = CommonRedPoint::hasEMailInfoRead(session(), &mail);
    showRead(cell, read);
    cell.findNode<Label>("Text_title")
        .setText(mail.title.empty() ? mail::wordingOf(context().texts, mail).title : mail.title);
    const bool reward = CommonRedPoint::carriesCoins(mail);
    cell.findNode<Label>("Text_type").setText(reward ? "系统消息" : "游戏公告");
    cell.findNode<CheckBox>("cb_select")
        .setSelected(std::ranges::count(selected_, mail.email_id) > 0)
        .setVisible(!reward);
    cell.findNode<Label>("Text_time")
        .setText(mail::ageLabel(Time::serverToTb(mail.recv_time), context().time.getNowTb()));
  }

  static void showRead(Node& cell, bool read) {
    cell.findNode("Image_read").setVisible(read);
    cell.findNode("Image_unread").setVisible(!read);
    cell.findNode<Sprite>("Image_mail_icon").setPicture(read ? kReadIcon : kUnreadIcon);
  }

  void openMail(Node& cell, const std::string& id) {
    const auto mail = std::ranges::find(session().emails, id, &email::email_id);
    if (mail == session().emails.end()) return;
    if (!CommonRedPoint::hasEMailInfoRead(session(), &*mail)) {
      session().email_readed.push_back(id);
      showRead(cell, true);
      net().sendSyn(req_read_email{id}, this, &LayerMailMain::readMailCallBack);
    }
    audio().playEffect("res/hall/mail/open");
    ui().pushOnTopLayer("LayerMailInfo", uiac::ac1, MailArgument{*mail});
  }

  void intertSelected(const std::string& id) {
    if (std::ranges::count(selected_, id) == 0) selected_.push_back(id);
  }
  void removeSelected(const std::string& id) { std::erase(selected_, id); }

  void selectAllMail() {
    selected_.clear();
    for (const email& mail : shown_)
      if (!CommonRedPoint::carriesCoins(mail)) selected_.push_back(mail.email_id);
    tickNotices(true);
  }

  void removeAllSeletedMail() {
    selected_.clear();
    tickNotices(false);
  }

  void tickNotices(bool ticked) const {
    for (Node* cell : node<ListView>("ListView_mail").items())
      cell->findNode<CheckBox>("cb_select").setSelected(ticked);
  }

  /// Deleting a notice is claiming its empty attachments.
  void deleteSelected() {
    for (const std::string& id : std::exchange(selected_, {})) claim(id);
  }

  void claimAll() {
    if (!claimAll_) claimAll_ = ClaimAll{};
    for (const email& mail : shown_) {
      if (!CommonRedPoint::carriesCoins(mail)) continue;
      claim(mail.email_id);
      claimAll_->waiting[mail.email_id] = CommonRedPoint::exactAttachmentTotal(mail);
    }
    if (claimAll_->waiting.empty()) claimAll_.reset();
  }

  void claim(const std::string& id) {
    claims_.claim(context(), id, this, &LayerMailMain::getMailCallBack);
  }

  void readMailCallBack(const notify_read_email& reply) {
    if (!mail::isNegated(reply.email_id)) return events().sendEvent(event::email_update_list_tag{});
    ui().closeLayerByName(kReader);
    events().sendEvent(event::email_update_list_tag{reply.email_id});
  }

  /// Every answer takes its mail out of the box. The answers to "claim all" add up to the total
  /// that is shown once the last claim still unanswered has its answer.
  void getMailCallBack(const notify_get_email_attachments& reply) {
    std::optional<__int128> brought;
    if (claimAll_) {
      if (const auto waiting = claimAll_->waiting.extract(mail::plainId(reply.email_id))) {
        brought = mail::isNegated(reply.email_id) ? 0 : waiting.mapped();
        claimAll_->total += *brought;
      }
    }
    events().sendEvent(event::email_update_list_tag{reply.email_id});
    if (!brought || !claimAll_->waiting.empty()) return;
    const __int128 total = std::exchange(claimAll_, std::nullopt)->total;
    if (total <= 0) return;
    audio().playEffect("res/hall/mail/claim");
    tipText(context().texts.get("mail_onkey_tip_1", fmt::format("{}", total)));
  }

  void updateEmailList(const event::email_update_list_tag& change) {
    if (!change.email_id) return;
    std::string id = *change.email_id;
    if (mail::isNegated(id)) {
      id = mail::plainId(id);
      ui().closeLayerByName(kReader);
    }
    mail::takeOut(session(), id);
    createListView();
    events().sendEvent(event::email_update_list_tag{});
  }

  Page page_ = Page::notices;
  std::vector<email> shown_;           ///< As the lists show them.
  std::vector<std::string> selected_;  ///< Ticked notices, in the order ticked.
  std::optional<ClaimAll> claimAll_;
  MailClaims& claims_;
};

}  // namespace

void addLayerMailMain(UI& ui, const std::shared_ptr<MailClaims>& claims) {
  ui.add("LayerMailMain", {[claims](Context& context, const std::any&) -> std::unique_ptr<UIBase> {
                             return std::make_unique<LayerMailMain>(context, *claims);
                           },
                           UI::Place::hall});
}

}  // namespace pemo
