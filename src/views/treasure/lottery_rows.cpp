/*
 * Turns drawn rounds and the player's own entries into rows of a list. Both overloads of
 * fillLotteryRows hand their items to fill, which empties the list and gives DynamicLoadListView a
 * function that builds one row by index. That function owns copies of all it needs, since rows may
 * be built after the caller has returned. The count behind sharesLeft is shared instead of copied,
 * so a late row reads the latest value, while showOpenProgress updates the rows that already
 * stand.
 */
#include "views/treasure/lottery_rows.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "base/num_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "ui/widgets/row_list.h"
#include "views/treasure/share_lottery.h"

namespace pemo::lottery {
namespace {

constexpr std::size_t kRowsAtOnce = 5;

std::string prizeText(int money) { return NumEx::toOmit(money, 0) + "金币"; }

void setText(const Node& row, std::string_view name, std::string_view text) {
  row.findNode<Label>(name).setText(text);
}

void fillCommon(Node& row, const RowLook& look, int round, int money) {
  row.findNode<Sprite>("Image_icon").setPicture(look.prizePicture);
  setText(row, "Text_period", roundText(round));
  setText(row, "Text_prize", prizeText(money));
}

void showProgress(const Node& row, int sharesLeft) {
  // The bar shows the part sold, so it takes the complement: 313 shares left are 62.6 percent,
  // which sets the bar to 37.4, the figure progressText writes beside it.
  row.findNode<LoadingBar>("LoadingBar_1_0").setPercent(100 - percentLeft(sharesLeft));
  setText(row, "Text_end", progressText(sharesLeft));
}

template <class Item, class Fill>
void fill(ListView& list, const Node& rowTemplate, const std::vector<Item>& items, Fill fillRow) {
  // Comes before the rows are removed, so that nothing under the default tag goes on against the
  // emptied list.
  list.stopTimer(Timer::kDefaultTag);
  list.removeAllItems();
  list.jumpToStart();
  // With 130 items this gives 100 rows. An empty list gives 0 and copies no items below.
  const std::size_t count = std::min(items.size(), kRowsShown);
  // The rows may still be coming while the screen closes, so they are copied from a copy.
  const std::shared_ptr<const Node> model = rowTemplate.clone();
  // Copies just the first count items, so an index must stay below count.
  const auto makeRow = [model, items = std::vector(items.begin(), items.begin() + count),
                        fillRow](std::size_t index) {
    auto row = model->clone();
    fillRow(row->show(), items[index]);
    return row;
  };
  DynamicLoadListView(list, count, makeRow, kRowsAtOnce);
}

}  // namespace

std::string drawTime(const stime& time) {
  return fmt::format("{}-{}-{} {}:{}:{}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

void showOpenProgress(const ListView& list, int sharesLeft) {
  for (const Node* row : list.items()) {
    // Text_end doubles as the mark of an open entry: the filling of entries hides it once a round
    // is drawn. Renaming or hiding it elsewhere would stop these updates.
    if (row->findNode("Text_end").isVisible()) showProgress(*row, sharesLeft);
  }
}

void fillLotteryRows(ListView& list, const Node& rowTemplate,
                     const std::vector<yiyuan_history_item>& draws, const RowLook& look,
                     const std::function<void(const self_history_item&)>&) {
  // The details callback stays unnamed and unused here, as only the player's own entries lead on
  // to details.
  fill(list, rowTemplate, draws, [look](Node& row, const yiyuan_history_item& draw) {
    fillCommon(row, look, draw.round, draw.money);
    setText(row, "Text_number", std::to_string(draw.lucky_num));
    setText(row, "Text_name", draw.nickname);
    setText(row, "Text_time", drawTime(draw.time));
    row.findNode("Text_people").hide();
    row.findNode("Text_61").hide();
  });
}

void fillLotteryRows(ListView& list, const Node& rowTemplate,
                     const std::vector<self_history_item>& entries, const RowLook& look,
                     const std::function<void(const self_history_item&)>& onDetails) {
  fill(list, rowTemplate, entries, [look, onDetails](Node& row, const self_history_item& entry) {
    fillCommon(row, look, entry.round, entry.money);
    // Keeps the order in which the numbers came, unlike numberList, which sorts them; both stop at
    // kShares.
    setText(row, "Text_people",
            fmt::format("{}", fmt::join(entry.buy_num_list | std::views::take(kShares), "、")));
    // A lucky number of 0 means that the round is still open. The number is then hidden, and the
    // bar with its text takes its place.
    const bool drawn = entry.lucky_num != 0;
    setText(row, "Text_number", std::to_string(entry.lucky_num));
    row.findNode("Text_number").setVisible(drawn);
    row.findNode("Text_62").setVisible(drawn);
    for (const char* name : {"LoadingBar_1_0", "Image_2_0", "Text_end"})
      row.findNode(name).setVisible(!drawn);
    std::string_view mark = "jinxing";
    if (drawn) {
      // A drawn entry wins when the lucky number is among all its numbers, including those cut
      // from the text above.
      mark = std::ranges::count(entry.buy_num_list, entry.lucky_num) > 0 ? "zhngjiang"
                                                                         : "weizhongjianh";
    } else {
      // Read when the row is built, not when the list is filled. The pointer must not be null if
      // there is an open entry.
      showProgress(row, *look.sharesLeft);
    }
    row.findNode<Sprite>("Image_end").setPicture(fmt::format("res/hall/treasure/{}.png", mark));
    // The handler keeps its own copy of the entry, so a click does not depend on the vector that
    // filled the list.
    row.findNode<Widget>("Button_all").onClick([onDetails, entry] { onDetails(entry); });
  });
}

}  // namespace pemo::lottery
