/*
 * Shows the contact details of one agent, passed in when the screen opens. updateUI() fills the
 * texts once and gives each copy button the very text on show, so what is copied is what the
 * player reads.
 */
#include "platform/host_bridge.h"
#include "ui/player_contact.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/widgets/head_picture.h"
#include "views/shop/screens.h"

namespace pemo {
namespace {

/// An agent's contact card, with buttons that copy the WeChat id and the QQ number.
class LayerShopAgent final : public UIBase {
 public:
  LayerShopAgent(Context& context, PlayerCardArgument agent)
      : UIBase(context), agent_(std::move(agent)) {}
  WidgetName getWidgetName() const override { return {"layer_shop_agent"}; }

  void updateUI() override {
    setHeadPicture(node("image_head_bg"), agent_.head_icon);
    setText("show_nickname", agent_.nickname);
    setText("text_id", std::to_string(agent_.role_id));
    setText("show_sign", agent_.signature);
    const std::string weixin{PlayerContact::orEmpty(agent_.weixin_id)};
    setText("show_weixin", weixin);
    regEvent("Button_weixin", [this, weixin] { copy(weixin, "微信复制成功", "无效微信"); });
    const std::string qq = PlayerContact::qqDigits(agent_.qq);
    setText("show_qq", qq);
    regEvent("Button_qq", [this, qq] { copy(qq, "QQ复制成功", "无效QQ"); });
    regEvent("btn_close", [this] { close(); });
  }

 private:
  // An empty field is passed to the host as well; the message is what tells the player that there
  // was nothing to copy.
  void copy(const std::string& field, const char* copied, const char* empty) const {
    context().host.copy(field);
    toastText(field.empty() ? empty : copied);
  }

  PlayerCardArgument agent_;
};

}  // namespace

void addLayerShopAgent(UI& ui) { ui.add<LayerShopAgent, PlayerCardArgument>("LayerShopAgent"); }

}  // namespace pemo
