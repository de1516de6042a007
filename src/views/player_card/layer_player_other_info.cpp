/*
 * Fills a player's card from the PlayerCardArgument that its opener passes, and lets the WeChat id
 * and QQ number be copied. The nickname and signature go through tables.shield before they are
 * shown; the contacts do not, so what is copied matches what is shown.
 */
#include "engine/widgets/sprite.h"
#include "platform/host_bridge.h"
#include "services/config/tables.h"
#include "ui/player_contact.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/widgets/head_picture.h"
#include "views/player_card/screens.h"

namespace pemo {
namespace {

/// Another player's public card, drawn from the record that its opener passes; it asks for nothing.
class LayerPlayerOtherInfo final : public UIBase {
 public:
  LayerPlayerOtherInfo(Context& context, PlayerCardArgument player)
      : UIBase(context), player_(std::move(player)) {}
  WidgetName getWidgetName() const override { return {"layer_player_info_other"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    setText("show_nickname", shielded(player_.nickname));
    setText("text_id", std::to_string(player_.role_id));
    setText("show_sign", shielded(PlayerContact::orEmpty(player_.signature)));
    setHeadPicture(node("image_head_bg"), player_.head_icon);
    setText("text_take_enter", std::to_string(player_.money));
    // A sex other than man, known or not, gets the woman's picture.
    node<Sprite>("Image_xingbie")
        .setPicture(player_.sex == sex::man ? "res/hall/player_info/man.png"
                                            : "res/hall/player_info/woman.png");

    // The button's handler runs after updateUI has returned, so it captures an owned string by
    // value and not a reference to this local.
    const std::string weixin{PlayerContact::orEmpty(player_.weixin_id)};
    setText("show_weixin", weixin);
    regEvent("Button_weixin", [this, weixin] { copy(weixin, "微信复制成功", "无效微信"); });
    const std::string qq = PlayerContact::qqDigits(player_.qq);
    setText("show_qq", qq);
    regEvent("Button_qq", [this, qq] { copy(qq, "QQ复制成功", "无效QQ"); });
  }

 private:
  std::string shielded(std::string_view text) const { return context().tables.shield(text).text; }

  /// An empty field is copied as it stands, but the player is told that there was nothing to copy.
  void copy(const std::string& field, const char* copied, const char* empty) const {
    context().host.copy(field);
    toastText(field.empty() ? empty : copied);
  }

  PlayerCardArgument player_;
};

}  // namespace

void registerPlayerCardScreens(UI& ui) {
  // Openers push the screen by this name and pass the card along, as the rank list does with
  // RankRules::cardOf.
  ui.add<LayerPlayerOtherInfo, PlayerCardArgument>("LayerPlayerOtherInfo");
}

}  // namespace pemo
