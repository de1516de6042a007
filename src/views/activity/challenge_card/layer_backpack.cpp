/*
 * Asks the server for the bag on entry and draws what comes back as a scrolling grid. onBag drops
 * the empty entries and the old grid, showGrid clones the hidden "item" node for each card, and a
 * press hands that card to pushCardConfirm. Each reply replaces the grid whole.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/bag.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "views/activity/challenge_card/screens.h"

namespace pemo {
namespace {

constexpr int kColumns = 4;
constexpr float kLeftMargin = 5;
constexpr float kColumnGap = 15;
constexpr float kRowGap = 10;

/// The player's bag: a grid of cards, each of which leads to the question whether to use it.
class LayerBackpack final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_backpack"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    node("item").hide();
  }

  void viewEnter() override {
    net().sendSyn(req_role_bag{}, this, &LayerBackpack::onBag, Busy::yes, IfLost::askAgain);
  }

 private:
  void onBag(const notify_role_bag& bag) {
    std::vector<bag_item> items;
    // An entry that holds nothing is no card to use.
    std::ranges::copy_if(bag.items, std::back_inserter(items),
                         [](const bag_item& item) { return item.count > 0; });
    // For an empty bag Text_1 is left as it is and no grid is made.
    if (!items.empty()) node("Text_1").hide();
    if (grid_) grid_->removeFromParent();
    if (!items.empty()) showGrid(items);
  }

  void showGrid(const std::vector<bag_item>& items) {
    Node& panel = node("panel_content");
    const Node& cell = node("item");
    const Size cellSize = cell.size();
    // Rounds up to whole rows: 9 cards give (9 + 3) / 4 = 3.
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    // y counts up from the bottom, so a short grid takes the panel's full height to keep its first
    // row at the top. The last row has no gap below it.
    const float height = std::max(panel.size().height,
                                  static_cast<float>(rows) * (cellSize.height + kRowGap) - kRowGap);
    auto& grid = panel.addChild(std::make_unique<ScrollView>(stage(), panel.size()));
    grid.setContentSize({panel.size().width, height}).setName("grid");
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int column = static_cast<int>(i) % kColumns;
      const int row = static_cast<int>(i) / kColumns;
      auto copy = cell.cloneAs<Widget>();
      copy->setName(fmt::format("item_{}", i + 1)).show();
      // The anchor is the cell's top left corner. Index 5 lands in column 1, row 1.
      copy->setAnchor({0, 1}).setPosition(
          {kLeftMargin + static_cast<float>(column) * (cellSize.width + kColumnGap),
           height - static_cast<float>(row) * (cellSize.height + kRowGap)});
      copy->findNode<Label>("count").setText(fmt::format("x{}", items[i].count));
      Widget& added = grid.content().addChild(std::move(copy));
      // Holds a copy of the card, since the list ends with onBag.
      regEvent(added, [this, card = items[i]] { pushCardConfirm(*this, card); });
    }
    grid_ = grid;
  }

  Weak<ScrollView> grid_;
};

}  // namespace

void addLayerBackpack(UI& ui) { ui.add<LayerBackpack>("LayerBackpack"); }

}  // namespace pemo
