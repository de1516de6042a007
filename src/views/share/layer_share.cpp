#include "base/random_source.h"
#include "platform/host_bridge.h"
#include "protocol/records/task.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "ui/widgets/coin_shower.h"
#include "views/share/screens.h"

namespace pemo {
namespace {

constexpr int kPosters = 3;

/// Turns the player's invitation link into a poster and shares it to a messenger chat; a share
/// that went through earns the day's reward.
class LayerShare final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_share"}; }

  void updateUI() override {
    link_ = Share::flagLink(context());
    if (link_) Share::createUrl(node("preview_qr"), *link_);
    regEvent("closeBtn", [this] { close(uiac::ac2); });
    regEvent("Button_1", [this] { share(); });
    regEvent("Button_2", [this] { share(); });
  }

  void viewEnter() override { events().regEvent<event::task_weixin>(this, &LayerShare::askReward); }

 private:
  void share() {
    if (!context().host.isWeixinInstalled()) return toastText("该设备未安装微信");
    // Before the hall's configuration has come there is no address to invite to.
    if (!link_) return toastText(std::string(Share::kNotReady));
    const Share::Poster poster{
        .background = fmt::format("res/hall/share/{}.jpg", context().random.between(1, kPosters)),
        .qrSide = 73,
        .qrCentre = {165, 710},
        .fileName = "test"};
    const bool made = Share::withPoster(*this, poster, *link_, [this](const std::string& path) {
      context().host.sharedWXSession(path);
    });
    if (!made) toastText("海报生成失败，请稍后再试");
  }

  void askReward() { net().sendSyn(wx_share_req{}, this, &LayerShare::onReward); }

  void onReward(const notify_wx_share& reply) {
    if (reply.money == 0) return toastText("您已领取过该奖励！");
    celebrateCoins(*this, reply.money, "res/hall/share/reward");
  }

  std::optional<std::string> link_;
};

}  // namespace

void addLayerShare(UI& ui) { ui.add<LayerShare>("LayerShare"); }

}  // namespace pemo
