#include <array>

#include "base/num_ex.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/screen_registry.h"
#include "views/player_info/screens.h"

namespace pemo {
namespace {

/// The heads that a player may choose, four to a row.
constexpr std::array kHeads{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                            2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008};
constexpr std::size_t kPerRow = 4;
constexpr int kSuccess = 1;

/// Lets the player pick one of the built-in heads. The new head shows once the server sends the
/// role info again.
class LayerInfoHead final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_player_info_head"}; }

  void updateUI() override {
    chosen_ = user().getRoleInfo().head_photo;
    buildRows();
    regEvent("btn_confirm", [this] { reqSelectHeadIcon(); });
    regEvent("btn_close", [this] { close(); }).setPressZoom(0);
  }

 private:
  void buildRows() {
    auto& list = node<ListView>("ListView_head");
    const Node& cell = node("Panel_cell");
    for (std::size_t row = 0; row * kPerRow < kHeads.size(); ++row) {
      Node& copy = list.pushItem(cell.clone());
      copy.setName(fmt::format("row_{}", row + 1)).show();
      for (std::size_t k = 0; k < kPerRow; ++k) {
        auto& slot = copy.findNode<Sprite>(fmt::format("image_head_10{}", k + 1));
        slot.hide();
        const std::size_t place = row * kPerRow + k;
        if (place >= kHeads.size()) continue;
        const int head = kHeads[place];
        slot.setPicture(CommonFunc::headPicture(stage(), std::to_string(head)));
        slot.setTouchable(true).onRelease([this, &slot, &copy, head] { choose(slot, copy, head); });
        slot.show();
        slots_.push_back({&slot, &copy, head});
      }
    }
    markChosen();
  }

  /// Heads that are not among the built-in ones get no marker.
  void markChosen() {
    node("image_head_select").hide();
    for (const auto& [slot, row, head] : slots_) {
      if (NumEx::parseInteger(chosen_) == head) mark(*slot, *row);
    }
  }

  void choose(Sprite& slot, Node& row, int head) {
    mark(slot, row);
    chosen_ = std::to_string(head);
  }

  /// The marker rides on the row, since the slot clips its picture to a circle.
  void mark(const Sprite& slot, Node& row) {
    Node& marker = node("image_head_select");
    marker.changeParentNode(row);
    marker.setPosition(row.toLocal(slot.getWorldPos())).setZOrder(1).show();
  }

  void reqSelectHeadIcon() {
    net().sendSyn(req_select_head_icon{.new_head_icon = chosen_}, this, &LayerInfoHead::onSelected);
  }

  /// A refusal keeps the picker open on the head the player has.
  void onSelected(const notify_select_head_icon_result& reply) {
    if (reply.is_success == kSuccess) return close();
    tipText("头像修改失败，请重新选择");
    chosen_ = user().getRoleInfo().head_photo;
    markChosen();
  }

  std::string chosen_;
  struct Slot {
    Sprite* picture;
    Node* row;
    int head;
  };
  std::vector<Slot> slots_;  ///< In the list, which the screen owns.
};

}  // namespace

void addLayerInfoHead(UI& ui) { ui.add<LayerInfoHead>("LayerInfoHead"); }

}  // namespace pemo
