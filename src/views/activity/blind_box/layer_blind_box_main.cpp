/*
 * Shows the event page and keeps its list of winners current. The screen asks for the event's data
 * once its entry animation is over; the reply fills in the dates, the hint and the whole list, and
 * later pushes each add one winner at the front. The ticker has no copy of the list but reads
 * winners_ through two callbacks, so a change to winners_ must be followed by reset or update.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/blind_box.h"
#include "services/network/net_event.h"
#include "services/network/net_mgr.h"
#include "ui/name_masks.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/winner_ticker.h"
#include "views/activity/blind_box/screens.h"

namespace pemo {
namespace {

constexpr std::size_t kListed = 20;
constexpr float kRowHeight = 55;
constexpr float kViewHeight = 350;
constexpr float kBottomGap = 10;

/// The blind box event: its dates, a hint when a box waits, and the winners as they come.
class LayerBlindBoxMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_SurpBlindBoxMain"}; }

  void updateUI() override {
    regEvent("Button_return", [this] { close(); });
    regEvent("Button_ljlq", [this] {
      // The callback belongs to the closing of this screen, so it holds the manager itself and
      // does not reach it through the screen.
      UIMgr& layers = ui();
      close(uiac::ac2, [&layers] { layers.pushOnTopLayer("layer_SurpBlindBoxAct"); });
    });
    regEvent("Button_hdgz", [this] { ui().pushOnTopLayer("layer_SurpBlindBoxRule"); });
    ticker_.emplace(
        node<ScrollView>("ListView_rank"), node("Panel_Cell"),
        WinnerTicker::Geometry{
            .rowHeight = kRowHeight,
            .maxRows = kListed,
            .contentHeight =
                [](std::size_t rows) {
                  // Short lists still fill the view: 6 rows need 340 and get 350, while 7 rows get
                  // 395.
                  return std::max(kViewHeight, kRowHeight * static_cast<float>(rows) + kBottomGap);
                }},
        [this] { return winners_.size(); },
        [this](Node& row, std::size_t index) { showData(row, winners_[index]); });
  }

  void viewEnter() override { messages().regEvent(this, &LayerBlindBoxMain::notify_manghe_record); }
  void viewEnterAniDone() override {
    net().sendSyn(req_manghe_info{}, this, &LayerBlindBoxMain::notify_manghe_info, Busy::no,
                  IfLost::askAgain);
  }

 private:
  // The method's name hides the record's inside the class, hence the qualified parameter type.
  void notify_manghe_info(const pemo::notify_manghe_info& info) {
    const stime& from = info.start_time;
    const stime& to = info.end_time;
    setText("dateTxt", fmt::format("{}年{}月{}日{:02}:{:02}至{}年{}月{}日{:02}:{:02}", from.year,
                                   from.month, from.day, from.hour, from.minute, to.year, to.month,
                                   to.day, to.hour, to.minute));
    node("Node_getGold").setVisible(info.has_reward != 0);
    // Only the newest are ever shown, however long the server's list.
    winners_.assign(info.record_list.begin(),
                    info.record_list.begin() +
                        static_cast<std::ptrdiff_t>(std::min(info.record_list.size(), kListed)));
    // The whole list was replaced, so rows already made may show other entries; update would keep
    // them.
    ticker_->reset();
  }

  void notify_manghe_record(const pemo::notify_manghe_record& push) {
    winners_.push_front(push.new_record);
    // Must come before the cut. With 20 rows standing, the ticker sees 21 entries and makes room
    // for one; if the list were cut first, it would count 20 against 20 and the new winner would
    // get no row.
    ticker_->update();
    if (winners_.size() > kListed) winners_.resize(kListed);
  }

  static void showData(Node& row, const manghe_record& winner) {
    const stime& when = winner.update_time;
    row.findNode<Label>("Text_cell_name").setText(NameMask::keepLastTwo(winner.name));
    row.findNode<Label>("Text_cell_wealth").setText(winnings(winner.money));
    row.findNode<Label>("Text_cell_time")
        .setText(fmt::format("{}-{}-{} {:02}:{:02}", when.year, when.month, when.day, when.hour,
                             when.minute));
  }

  std::deque<manghe_record> winners_;  ///< Newest first.
  // Empty until updateUI, as it needs the layout's nodes; both message handlers use it unchecked
  // and so must run later.
  std::optional<WinnerTicker> ticker_;
};

}  // namespace

void addLayerBlindBoxMain(UI& ui) { ui.add<LayerBlindBoxMain>("layer_SurpBlindBoxMain"); }

}  // namespace pemo
