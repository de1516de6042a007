/*
 * Runs the share lottery, where the chosen tier decides the server room, the prize and the price.
 * Opening the screen enters the tier's room, and round broadcasts fill round_, which showRound()
 * draws and buy() needs. A change of tier forgets the round, leaves the room and enters the new
 * one once the leave requests are answered; until then broadcasts and purchases are turned away.
 * History and own entries are drawn from what is held and asked for again when their tab opens,
 * and a draw of the round on show opens the box screen.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "games/game_mgr.h"
#include "protocol/records/room.h"
#include "services/config/tables.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/treasure/lottery_rows.h"
#include "views/treasure/share_lottery.h"

namespace pemo {
namespace {

using namespace lottery;

enum class Tab { home = 1, rules, history, entries };

constexpr std::array<std::string_view, 4> kTabButtons{"Button_home_page", "Button_rule",
                                                      "Button_history", "Button_my"};
constexpr std::array<std::string_view, kTiers> kTierWords{"first", "second", "third"};
constexpr int kMostShares = 40;

/// The share lottery: its three tiers, each a room of the server, and its four tabs. A tier is
/// bought in only once its round is known, and what is known of a round belongs to its tier.
class LayerTreasureMain final : public UIBase {
 public:
  // The tiers are pointers into the table, so its rows must stay in place while the screen lives.
  // tierRow() indexes them unchecked with tiers 1 to kTiers, hence the demand for enough rows.
  explicit LayerTreasureMain(Context& context) : UIBase(context) {
    context.games.setTtdbState(true);
    for (const auto& [id, row] : context.tables.ttdb_tplt) tiers_.push_back(&row);
    require(tiers_.size() >= kTiers, "ttdb_tplt needs {} rows", kTiers);
  }

  WidgetName getWidgetName() const override { return {"layer_treasure"}; }

  void updateUI() override {
    enterRoom();
    regEvent("Button_close", [this] { close(); }).closeClickEffect();
    for (int tab = 1; tab <= std::ssize(kTabButtons); ++tab) {
      regEvent(kTabButtons[tab - 1], [this, tab] { openTab(Tab{tab}); }).closeClickEffect();
    }
    // These are the numbers of the home, history and entries tabs; no tier buttons are looked up
    // for the rules, tab 2.
    for (const int panel : {1, 3, 4}) {
      for (int n = 1; n <= kTiers; ++n) {
        regEvent(tierButton(panel, n), [this, n] { changeTier(n); }).closeClickEffect();
      }
    }
    // These give a little under the finger; the tabs and tiers above stay still.
    node<Widget>("Button_reduce").onClick([this] {
      // The count runs in a ring: one less than 1 is 40, and one more than 40 is 1.
      setCount(count_ == 1 ? kMostShares : count_ - 1);
    });
    node<Widget>("Button_add").onClick([this] {
      setCount(count_ == kMostShares ? 1 : count_ + 1);
    });
    node<Widget>("Button_attend").onClick([this] { buy(); });

    showTab();
    buildHomePage();
    showRows(node<ListView>("ListView_history"), "Text_not_record", history_);
    showEntries();
    showRound();
  }

  void viewEnter() override {
    messages().regEvent(this, &LayerTreasureMain::onBought);
    messages().regEvent(this, &LayerTreasureMain::onHistory);
    messages().regEvent(this, &LayerTreasureMain::onEntries);
    messages().regEvent(this, &LayerTreasureMain::onRound);
    messages().regEvent(this, &LayerTreasureMain::onDraw);
    events().regEvent<event::reconnect_success>(this, &LayerTreasureMain::rejoin);
  }

  void viewExit() override {
    // Its reply only closes the busy overlay.
    net().sendSyn<notify_leave_room_result>(req_leave_room{}, Busy::yes);
  }

 private:
  /// What is known of the current tier's round; none until its first broadcast.
  struct Round {
    int number = 0;
    int left = 0;
    bool soldOut = false;
  };

  // Tiers count from 1, so tier 1 is kFirstRoom itself and tier 3 is kFirstRoom + 2.
  int roomId() const { return kFirstRoom - 1 + tier_; }
  const TtdbRow& tierRow() const { return *tiers_[tier_ - 1]; }
  std::string prizePicture() const {
    return fmt::format("res/hall/treasure/{}.png", tierRow().goods_icon);
  }
  // Panel 3 and tier 2 give "Button_3_second".
  Button& tierButton(int panel, int n) const {
    return node<Button>(fmt::format("Button_{}_{}", panel, kTierWords[n - 1]));
  }

  void enterRoom() {
    entryAwaited_ = true;
    net().sendSyn(req_enter_room{.room_type_id = roomId()}, this, &LayerTreasureMain::onEntered,
                  Busy::yes);
  }

  // Only the first reply after enterRoom() counts, as it clears entryAwaited_. If that one is a
  // failure the screen closes; later replies are ignored.
  void onEntered(const notify_enter_room_result& reply) {
    if (!std::exchange(entryAwaited_, false) || reply.result == common_result::common_success)
      return;
    tip("function_no_open");
    close();
  }

  // tab_ is set before showTab(), which reads it. A list is drawn from what is held first and
  // drawn again when the reply comes.
  void openTab(Tab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    showTab();
    if (tab == Tab::home) {
      buildHomePage();
    } else if (tab == Tab::history) {
      showRows(node<ListView>("ListView_history"), "Text_not_record", history_);
      askForHistory();
    } else if (tab == Tab::entries) {
      showEntries();
      askForEntries();
    }
  }

  // Lists that only read what the tab shows: one that the line loses is asked for again.
  void askForHistory() {
    net().sendSyn(req_yiyuan_history{roomId()}, this, &LayerTreasureMain::onHistory, Busy::yes,
                  IfLost::askAgain);
  }

  void askForEntries() {
    net().sendSyn(req_yiyuan_self_history{roomId()}, this, &LayerTreasureMain::onEntries, Busy::yes,
                  IfLost::askAgain);
  }

  void showTab() const {
    for (int tab = 1; tab <= std::ssize(kTabButtons); ++tab) {
      const bool current = Tab{tab} == tab_;
      node<Button>(kTabButtons[tab - 1]).setUsable(!current);
      node(fmt::format("Panel_{}", tab)).setVisible(current);
    }
    showTierButtons();
  }

  void showTierButtons() const {
    for (const int panel : {1, 3, 4}) {
      for (int n = 1; n <= kTiers; ++n) tierButton(panel, n).setUsable(n != tier_);
    }
  }

  // tier_ has to change first, since roomId() and tierRow() go by it in all that follows.
  void changeTier(int n) {
    if (n == tier_) return;
    tier_ = n;
    // The old tier's round, and whether it was sold out, mean nothing in the new room.
    forgetRound();
    ++leavesAwaited_;
    net().sendSyn(req_leave_room{}, this, &LayerTreasureMain::onLeft, Busy::yes);
    if (tab_ == Tab::home) {
      buildHomePage();
    } else if (tab_ == Tab::history) {
      history_.clear();
      showRows(node<ListView>("ListView_history"), "Text_not_record", history_);
      askForHistory();
    } else if (tab_ == Tab::entries) {
      showEntries();
      askForEntries();
    }
    showRound();
    showTierButtons();
  }

  // Enters the room only when the last awaited leave is answered. Going from tier 1 to 2 and on to
  // 3 before any reply makes two: the first takes the count from 2 to 1 and stops, the second
  // takes it to 0 and enters the room of tier 3.
  void onLeft(const notify_leave_room_result&) {
    if (leavesAwaited_ == 0 || --leavesAwaited_ > 0) return;
    enterRoom();
  }

  /// While the room changes, broadcasts may still come from the room that was left.
  bool isChangingRoom() const { return leavesAwaited_ > 0 || entryAwaited_; }

  /// A new connection is in no room, and the replies of the old one never come: the tier on
  /// show is entered again, as on opening.
  void rejoin() {
    // Without this the replies that never come would keep isChangingRoom() true and buying barred.
    leavesAwaited_ = 0;
    purchase_.reset();
    forgetRound();
    enterRoom();
    showRound();
  }

  void forgetRound() {
    round_.reset();
    *sharesLeft_ = kShares;
  }

  void buildHomePage() {
    const RoomRow* room = context().tables.getRoomById(roomId());
    price_ = room ? room->min_bet : 0;
    node<Sprite>("Image_gold").setPicture(prizePicture());
    setText("Text_bonus", tierRow().goods_name);
    setText("Text_unit_price", std::to_string(price_));
    // Comes after price_ is set, as the total shown is the price times the count.
    setCount(1);
  }

  void setCount(int count) {
    count_ = count;
    setText("Text_buy_num", std::to_string(count_));
    setText("Text_buy_total_num", std::to_string(price_ * count_));
    placeBehind(node("Text_jinbi"), node<Label>("Text_buy_total_num"));
  }

  // Needs a known round that is not sold out, and a settled room. At a price of 100, three shares
  // cost 300: a purse of exactly 300 is enough, 299 gives the tip.
  void buy() {
    if (!round_ || round_->soldOut || isChangingRoom()) return;
    if (price_ * count_ > user().getMoney()) return tip("money_not_enough");
    // Kept before the request goes out, so the receipt shows the round, price and name at the time
    // of buying, whatever tier is on show when the reply comes.
    purchase_ = Receipt{.round = round_->number, .bet = price_, .name = tierRow().goods_name};
    net().sendSyn(req_yiyuan_buy{.round = round_->number, .count = count_}, this,
                  &LayerTreasureMain::onBought, Busy::yes);
  }

  // Both the reply handler of buy() and a message listener. Taking purchase_ out means that one
  // purchase opens at most one receipt; a failure uses it up too.
  void onBought(const notify_yiyuan_buy& reply) {
    const auto purchase = std::exchange(purchase_, std::nullopt);
    if (!purchase) return;  // No purchase of this screen.
    if (reply.result != static_cast<int>(common_result::common_success)) {
      return tipText("购买失败");
    }
    Receipt receipt = *purchase;
    receipt.reply = reply;
    ui().pushOnTopLayer("LayerBuySuccess", uiac::ac1, receipt);
  }

  void onRound(const notify_yiyuan_broadcast_round& news) {
    // The count left must lie between 0 and kShares, since it feeds the progress bar and the rows.
    if (isChangingRoom() || news.remain_count < 0 || news.remain_count > kShares) return;
    if (round_ && news.round < round_->number) return;
    const bool soldOut = news.remain_count == 0;
    // Sold out sticks within a round: once round 12 has reached 0, news of round 12 with some
    // shares left keeps it set, while round 13, or round 12 with all shares back, clears it if any
    // are left.
    const bool fresh = !round_ || news.round != round_->number || news.remain_count == kShares;
    Round next = round_.value_or(Round{});
    if (soldOut) {
      next.soldOut = true;
    } else if (fresh) {
      next.soldOut = false;
    }
    next.number = news.round;
    next.left = news.remain_count;
    round_ = next;
    showRound();
    *sharesLeft_ = next.left;
    showOpenProgress(node<ListView>("ListView_my_award"), next.left);
  }

  // Either the selling panel or the sold-out picture is visible, not both. An unknown round shows
  // the panel with dashes for its numbers and an unusable button.
  void showRound() const {
    const bool known = round_.has_value();
    const bool buying = known && !round_->soldOut;
    node("Panel_sold").setVisible(!known || buying);
    node("Image_sold_out").setVisible(known && round_->soldOut);
    node<Button>("Button_attend").setUsable(buying && !isChangingRoom());
    setText("Text_nper", known ? roundText(round_->number) : "第--期");
    placeBehind(node("Text_kh_1_0"), node<Label>("Text_nper"));
    node<LoadingBar>("LoadingBar_1").setPercent(known ? percentLeft(round_->left) : 0);
    setText("Text_remain", known ? fmt::format("剩余{}份", round_->left) : "剩余--份");
  }

  // A draw that comes before the first broadcast of a round, or for a round other than the one on
  // show, is dropped.
  void onDraw(const notify_yiyuan_broadcast_lottery& news) {
    if (isChangingRoom() || !round_ || news.round != round_->number) return;
    ui().pushOnTopLayer("LayerBox", uiac::ac1, Draw{news, tierRow().goods_title});
  }

  void onHistory(const notify_yiyuan_history& reply) {
    history_ = reply.history_list;
    if (history_.size() > kRowsShown) history_.resize(kRowsShown);
    showRows(node<ListView>("ListView_history"), "Text_not_record", history_);
  }

  void onEntries(const notify_yiyuan_self_history& reply) {
    entries_ = reply.history_list;
    if (entries_.size() > kRowsShown) entries_.resize(kRowsShown);
    showEntries();
  }

  void showEntries() { showRows(node<ListView>("ListView_my_award"), "Text_not_join", entries_); }

  // Serves both lists: the list's name picks the row template, and an empty list gives way to its
  // text.
  template <class Item>
  void showRows(ListView& list, std::string_view empty, const std::vector<Item>& items) {
    node(empty).setVisible(items.empty());
    list.setVisible(!items.empty());
    // The rows get the shared counter and not its value. onRound() and forgetRound() write into
    // that same int, so the pointer must not be swapped for a new one.
    const RowLook look{prizePicture(), sharesLeft_};
    fillLotteryRows(
        list, node(list.name() == "ListView_history" ? "Panel_history_item" : "Panel_my_item"),
        items, look, [this](const self_history_item& entry) {
          ui().pushOnTopLayer("LayerDetails", uiac::ac1, entry);
        });
  }

  std::vector<const TtdbRow*> tiers_;
  Tab tab_ = Tab::home;
  int tier_ = 1;
  int count_ = 1;
  std::int64_t price_ = 0;
  std::optional<Round> round_;
  /// The rows' view of `round_`: all shares left while none is known.
  std::shared_ptr<int> sharesLeft_ = std::make_shared<int>(kShares);
  int leavesAwaited_ = 0;
  bool entryAwaited_ = false;
  std::optional<Receipt> purchase_;
  std::vector<yiyuan_history_item> history_;
  std::vector<self_history_item> entries_;
};

}  // namespace

void addLayerTreasureMain(UI& ui) { ui.add<LayerTreasureMain>("LayerTreasureMain"); }

}  // namespace pemo
