/*
 * Lists the transfers that went out of or came into the bank, and lets an outgoing one be
 * confirmed. ask sends the request, and the reply fills the rows according to the direction it
 * carries itself. After a confirmation the outgoing list is asked for again, so the rows show the
 * server's present state.
 */
#include "views/bank/log_page.h"

#include "engine/widgets/label.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/widgets/amount_input.h"
#include "ui/widgets/row_list.h"

namespace pemo {
namespace {

// A role id of 0 marks trial money: the row shows a fixed word in place of the id and leaves the
// nickname blank.
void showEntry(Node& row, const transfer_log& entry) {
  const bool isTrialMoney = entry.role_id == 0;
  const stime& time = entry.time;
  row.findNode<Label>("text_cell_id")
      .setText(isTrialMoney ? "体验金" : std::to_string(entry.role_id));
  row.findNode<Label>("text_cell_nickname").setText(isTrialMoney ? "" : entry.nickname);
  row.findNode<Label>("text_cell_money").setText(amountText(entry.money));
  row.findNode<Label>("text_cell_time")
      .setText(fmt::format("{}.{}.{} {}:{}:{}", time.year, time.month, time.day, time.hour,
                           time.minute, time.second));
}

// 1 gives yellow and anything above 2 gives red. The rest, 0 and 2 among them, give green;
// negative values land there too, but showStatus hides the word for them.
std::pair<std::string_view, Color> lookOf(int status) {
  if (status == 1) return {"待审核", {255, 255, 0}};
  if (status > 2) return {"异常", {255, 0, 0}};
  return {"正常", {0, 255, 0}};
}

}  // namespace

LogPage::LogPage(UIBase& screen) : ScreenPart(screen) {
  messages().regEvent(this, &LogPage::transferLogCallBack);
}

// The reply goes to transferLogCallBack, registered in the constructor.
void LogPage::ask(transfer_log_type type) {
  net().sendSyn<notify_bank_transfer_log>(req_bank_transfer_log{.type = type}, Busy::yes);
}

void LogPage::transferLogCallBack(const notify_bank_transfer_log& reply) {
  // The heading follows the same two conditions as the status words below it, incoming transfers
  // and an agent, so the column never has one without the other's conditions.
  node("record_status_title")
      .setVisible(reply.type == transfer_log_type::transfer_log_type_in && user().isAgent());
  node("text_no").setVisible(reply.log_list.empty());
  fillRows(node<ListView>("listView"), *node("panel_5").childByName("Panel_Cell"), reply.log_list,
           [this, type = reply.type](Node& row, const transfer_log& entry, std::size_t index) {
             // Counting from 0, the rows 1, 3, 5 and so on get the second background.
             if (index % 2 == 1) row.as<Sprite>().setPicture("res/hall/bank/new_cellbg2.png");
             showEntry(row, entry);
             showStatus(row, entry.status, type);
           });
}

// One row serves both directions: the status word is for an agent's incoming transfers, the
// confirm button for outgoing ones with a status above 0. Both are set for every row, shown or
// hidden.
void LogPage::showStatus(Node& row, int status, transfer_log_type type) {
  const auto [word, color] = lookOf(status);
  row.findNode<Label>("text_cell_status")
      .setText(word)
      .setTextColor(color)
      .setVisible(type == transfer_log_type::transfer_log_type_in && status >= 0 &&
                  user().isAgent());
  screen_.regEvent(row.findNode<Widget>("confirm_agent"), [this, status] { confirm(status); })
      .setVisible(type == transfer_log_type::transfer_log_type_out && status > 0);
}

void LogPage::confirm(int transferId) {
  // A new check is made for each request and not kept between them.
  const auto check = RequestCheck::fresh(screen_.settings(), screen_.context().random);
  net().sendSyn(check.on(req_confirm_agent_level1_transfer{.transferId = transferId}), this,
                &LogPage::confirmAgentLevelTransfer);
}

// The server's message is shown whether or not the confirmation succeeded, and the list is fetched
// again in both cases.
void LogPage::confirmAgentLevelTransfer(const nodify_confirm_agent_level1_transfer& reply) {
  screen_.toastText(reply.message);
  ask(transfer_log_type::transfer_log_type_out);
}

}  // namespace pemo
