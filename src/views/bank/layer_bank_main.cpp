/*
 * Runs the bank screen: it picks the page to open, keeps the money pages behind the bank password
 * and passes their work to the coins, transfer, log and agent parts. Page changes go through
 * updatePanel, which checks the password, asks the server for what the page needs and then shows
 * its panel. Balances and password state live in the session record, which the parts read too, so
 * replies are stored there before the labels are redrawn. updateUI has to build the parts before
 * anything else uses them.
 */
#include "engine/widgets/button.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/tab_strip.h"
#include "views/bank/agent_funds.h"
#include "views/bank/coins_page.h"
#include "views/bank/log_page.h"
#include "views/bank/password_forms.h"
#include "views/bank/screens.h"
#include "views/bank/transfer_page.h"

namespace pemo {
namespace {

/// The numbers are those of the tab buttons.
enum class Page {
  // The values index kPanelOf and are passed to the tab strip as numbers, so a new page needs its
  // place in both.
  setPassword = 1,
  enterPassword,
  take,
  save,
  transfer,
  outgoing,
  incoming,
  changePassword
};

/// The number of each page's panel. Two pairs of pages share one.
constexpr std::array kPanelOf{0, 1, 2, 3, 3, 4, 5, 5, 6};
// Seconds for which a refresh button stays off after a press.
constexpr float kRefreshPause = 5;

/// The bank: its tabs, and the password that guards its pages.
class LayerBankMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_bank_main"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    // The tabs run from take to changePassword. The pages for setting and entering the password
    // have none and are reached from code only.
    tabs_.emplace(*this, "btn_", static_cast<int>(Page::take),
                  static_cast<int>(Page::changePassword),
                  [this](int tab) { updatePanel(Page{tab}); });
    wirePasswordPages();
    for (const char* name : {"button_3_flush", "button_4_flush"}) wireRefresh(node<Button>(name));
    coins_.emplace(*this);
    transfer_.emplace(*this);
    log_.emplace(*this);
    agent_.emplace(*this);
    showBalances(*this);

    // Comes last because updatePanel uses the tabs and parts without checking that they exist.
    updatePanel(firstPage());
  }

  void viewEnter() override {
    messages().regEvent(this, &LayerBankMain::setPasswordCallBack);
    messages().regEvent(this, &LayerBankMain::authPasswordResultCallBack);
    messages().regEvent(this, &LayerBankMain::refreshCallBack);
    events().regEvent<event::bank_update_info>(this, &LayerBankMain::updateBankMoney);
    events().regEvent<event::hall_role_ionfo>(this, &LayerBankMain::updateBankMoney);
  }

  // Each part is retired along with the screen. The parts are used unchecked, so updateUI must
  // have run before.
  void viewExit() override {
    coins_->retire();
    transfer_->retire();
    log_->retire();
    agent_->retire();
  }

 private:
  // Gives a changeable reference to the shared record, so what is written here outlasts this
  // screen.
  SessionRecord& session() const { return user().getUserData(); }

  // Without a bank password the user has to set one; with one, it is asked for unless it was
  // already entered in this session.
  Page firstPage() const {
    if (!user().hasBankPassword()) return Page::setPassword;
    return session().hasEnterPassword ? Page::take : Page::enterPassword;
  }

  void updatePanel(Page page) {
    tabs_->select(static_cast<int>(page));
    // Compares by the order of Page, so every page from take to incoming is guarded and a new
    // money page has to go between them. When locked, the panel shown before stays and no request
    // is sent.
    if (page >= Page::take && page <= Page::incoming && !session().hasEnterPassword) {
      return tip("bank_tips_14");
    }

    if (page == Page::take || page == Page::save) {
      // Asked for on each visit to these pages, so the agent's amounts are brought up to date with
      // every switch.
      agent_->askForPool();
      coins_->open(page == Page::take ? CoinsPage::Mode::take : CoinsPage::Mode::save);
    } else if (page == Page::transfer) {
      refresh();
    } else if (page == Page::outgoing) {
      log_->ask(transfer_log_type::transfer_log_type_out);
    } else if (page == Page::incoming) {
      log_->ask(transfer_log_type::transfer_log_type_in);
    }
    showPanel(page);
  }

  void showPanel(Page page) {
    // Panels are numbered from 1, and the last entry of kPanelOf is also the highest. Page::save
    // is 4 and kPanelOf[4] is 3, so it shows panel_3, as Page::take does.
    for (int panel = 1; panel <= kPanelOf.back(); ++panel) {
      node(fmt::format("panel_{}", panel)).setVisible(panel == kPanelOf[static_cast<int>(page)]);
    }
  }

  void wirePasswordPages() {
    node("text_mrmm").setVisible(session().is_default_bankpwd);
    regEvent("button_1_set", [this] {
      if (const auto password = typedBankPassword(*this, "image_1_enter_bg")) {
        net().sendSyn<notify_set_bank_password_result>(req_set_bank_password{*password}, Busy::yes);
      }
    });
    regEvent("button_2_enter", [this] {
      // The reply does not hand the password back, so it is kept in offered_ until then. A badly
      // formed entry empties offered_ and sends nothing.
      if ((offered_ = typedBankPassword(*this, "image_2_enter_bg"))) {
        net().sendSyn<notify_auth_bank_password_result>(req_auth_bank_password{*offered_},
                                                        Busy::yes);
      }
    });
    regEvent("text_1_find_0", [this] { ui().pushOnTopLayer("LayerBankFindPassword"); });
    regEvent("button_modify_sure", [this] {
      if (const auto change = typedPasswordChange(*this)) {
        // Noted now because the typed password is gone by the time the reply comes.
        changesToDefault_ = change->new_password_confirm == settings().defaultBankPassword;
        net().sendSyn(*change, this, &LayerBankMain::resetPassWordCallBack);
      }
    });
  }

  // The new password is not taken as entered: the user goes on to the page that asks for it.
  void setPasswordCallBack(const notify_set_bank_password_result& reply) {
    if (reply.is_success != common_result::common_success) return tip("bank_tips_5");
    updatePanel(Page::enterPassword);
  }

  /// Also hears the answer to the password that a reconnect sends again.
  void authPasswordResultCallBack(const notify_auth_bank_password_result& reply) {
    // Taken and emptied at once, so one password is used for one answer. After a reconnect it is
    // empty, and the stored bank_pwd stays as it is.
    const auto offered = std::exchange(offered_, std::nullopt);
    if (reply.is_success == common_result::common_success) {
      // Has to be set before updatePanel, which would otherwise refuse the take page with a tip.
      session().hasEnterPassword = true;
      if (offered) session().bank_pwd = *offered;
      updatePanel(Page::take);
    } else if (reply.is_success == common_result::common_failed) {
      tip("bank_tips_5");
    } else if (reply.is_success == common_result::common_error) {
      tipText("由于您频繁输入错误银行密码，导致安全锁定，您可以联系官方客服进行处理！");
    }
  }

  // Success locks the bank again and forgets the old password, so the next visit starts with
  // entering the new one. A failure empties the three boxes and keeps the page open.
  void resetPassWordCallBack(const notify_reset_bank_password_result& reply) {
    if (reply.is_success != common_result::common_success) {
      clearPasswordChange(*this);
      return tip("bank_tips_6");
    }
    session().is_default_bankpwd = changesToDefault_;
    session().hasEnterPassword = false;
    session().bank_pwd.clear();
    close();
    tip("bank_tips_7");
  }

  void wireRefresh(Button& button) {
    regEvent(button, [this, &button] {
      // Each button has its own pause; a press on one does not turn off the other.
      button.setUsable(false).after(kRefreshPause, [&button] { button.setUsable(true); });
      refresh();
    });
  }

  // Also run when the transfer page opens. The second request returns at once for a user who is
  // not an agent.
  void refresh() {
    net().sendSyn<notify_bank_money_refresh>(req_bank_money_refresh{}, Busy::yes);
    agent_->reqAgentLockBankMoney();
  }

  void refreshCallBack(const notify_bank_money_refresh& reply) {
    // Stored first, because showBalances reads the session and not this reply.
    session().roleInfo.money = reply.money;
    session().roleInfo.bank_money = reply.bank_money;
    showBalances(*this);
  }

  // Amounts already typed or set by the slider were chosen against the old balances, so both forms
  // are cleared.
  void updateBankMoney() {
    showBalances(*this);
    transfer_->clear();
    coins_->resetOutIn();
  }

  std::optional<TabStrip> tabs_;
  std::optional<CoinsPage> coins_;
  std::optional<TransferPage> transfer_;
  std::optional<LogPage> log_;
  std::optional<AgentFunds> agent_;
  std::optional<std::string> offered_;  ///< The password whose answer is awaited.
  // Whether the change now awaiting its answer sets the default password. It reaches the session
  // only if the change succeeds.
  bool changesToDefault_ = false;
};

}  // namespace

void addLayerBankMain(UI& ui) { ui.add<LayerBankMain>("LayerBankMain"); }

}  // namespace pemo
