#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "ui/widgets/row_list.h"
#include "ui/widgets/tab_strip.h"
#include "views/activity/vip/screens.h"

namespace pemo {
namespace {

constexpr int kContentTabs = 3;
constexpr int kDaysPerFriend = 7;

// `is_time_out` of the invite reply.
constexpr int kNotVip = 1;
constexpr int kVipExpired = 2;

/// The buttons' z orders with each tab selected: the selected one on top, its neighbours in turn.
constexpr std::array<std::array<int, kContentTabs>, kContentTabs> kTabOrders{
    {{3, 2, 1}, {1, 3, 2}, {1, 2, 3}}};

const Share::Poster kPoster{.background = "res/hall/share/share4.jpg",
                            .qrSide = 150,
                            .qrCentre = {580, 300},
                            .fileName = "test"};

std::string plainDate(const stime& time) {
  return fmt::format("{}/{}/{} {}:{}:{}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

/// The VIP privileges, and the page that earns them: the uid link to share, the friends invited and
/// the VIP time that they bring, and the share reward.
class LayerActivityViptequan final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_activity_viptequan"}; }

  void updateUI() override {
    regEvent("button_close", [this] { close(); });
    rowTemplate_ = &node("cell");  // Before the rows, which share its name.
    tabs_.emplace(*this, "selectBtn", 1, kContentTabs, [this](int tab) { selectTab(tab); });
    tabs_->addPages(*this, "content");
    selectTab(1);
    invite_.emplace(*this, kPoster);
    regEvent("btn_get", [this] {
      node<Button>("btn_get").setUsable(false);  // Until the reply: one press, one claim.
      net().sendSyn(wx_share_req{}, this, &LayerActivityViptequan::notify_wx_share);
    });
    invite_->wirePoster("Button_wx");
    invite_->wirePoster("Button_url");
    net().sendSyn(req_invite_time_out2{}, this, &LayerActivityViptequan::notify_invite_time_out,
                  Busy::no, IfLost::askAgain);
    // A claim that a lost connection swallowed gets no reply; the button comes back with the line.
    events().regEvent<event::reconnect_success>(this, &LayerActivityViptequan::rearm);
  }

 private:
  void selectTab(int selected) {
    tabs_->select(selected);
    for (int tab = 1; tab <= kContentTabs; ++tab) {
      node(fmt::format("selectBtn{}", tab)).setZOrder(kTabOrders[selected - 1][tab - 1]);
    }
  }

  void notify_invite_time_out(const notify_invite_time_out2& reply) {
    setText("friend_num", std::to_string(reply.invite_count));
    setText("vip_time", std::to_string(std::int64_t{reply.invite_count} * kDaysPerFriend));
    setText("txt_dayfinal", reply.is_time_out == kNotVip       ? "您还不是尊享用户"
                            : reply.is_time_out == kVipExpired ? "您的VIP已过期"
                                                               : plainDate(reply.time_out));
    node("txt_none").setVisible(reply.invite_data.empty());
    auto& list = node<ListView>("list2");
    if (reply.invite_data.empty()) return list.removeAllItems();
    fillRows(list, *rowTemplate_, reply.invite_data,
             [](Node& row, const invite_role_data& friendOf, std::size_t) {
               row.findNode<Label>("name").setText(std::to_string(friendOf.role_id));
               row.findNode<Label>("name_0").setText(friendOf.name);
               row.findNode<Label>("score").setText(plainDate(friendOf.create_time));
             });
  }

  void rearm() { node<Button>("btn_get").setUsable(true); }

  void notify_wx_share(const pemo::notify_wx_share& reply) {
    rearm();
    toastText(reply.money == 0 ? "您已领取过该奖励！"
                               : fmt::format("恭喜您获得{}金币！", reply.money));
  }

  std::optional<TabStrip> tabs_;
  std::optional<Share::InviteLink> invite_;
  const Node* rowTemplate_ = nullptr;
};

}  // namespace

void addLayerActivityViptequan(UI& ui) { ui.add<LayerActivityViptequan>("LayerActivityViptequan"); }

}  // namespace pemo
