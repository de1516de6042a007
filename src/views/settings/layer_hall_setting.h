#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_ex.h"
#include "engine/widgets/check_box.h"
#include "platform/key_value_store.h"
#include "services/audio/audio_mgr.h"
#include "services/config/public_data.h"
#include "services/session/user_data.h"
#include "ui/screen_arguments.h"
#include "ui/ui_base.h"
#include "ui/ui_mgr.h"

namespace pemo {

/// The hall's settings: the two sound switches, the account at a glance, and the way out. It is
/// filled once, as it opens, and does not follow an upgrade or a binding made meanwhile.
class LayerHallSetting final : public UIBase {
 public:
  /// The opener's number is of no use here.
  LayerHallSetting(Context& context, HallSettingArgument) : UIBase(context) {}
  WidgetName getWidgetName() const override { return {"layer_hall_setting"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { ui().closeLayerByObj(*this, uiac::ac2); });
    regEvent("Button_logout", [this] { context().app.logoutToLoginScene(); });
    buildSwitch("music", audio().getMscIsOpen(),
                [this](bool on) { audio().setAudioCfgWithSound(on); });
    buildSwitch("effect", audio().getEffectIsOpen(),
                [this](bool on) { audio().setAudioCfgWithEffect(on); });
    setText("Text_ver", context().store.getString("local_small_version"));
    node("Text_ver").show();
    setText("Text_account", role().nickname);
    setText("Text_account_type_acc_scur", accountTypeText());
    showUpgrade();
    regEvent("Button_phone_bind", [this] { ui().pushLayer("LayerHallPhoneBind"); });
    node("Button_phone_bind").hide();
    setText("Text_phone_bind",
            maskedPhone(role().mobile.empty() ? text("cfg_set_4") : role().mobile));
  }

  /// The account's security lines, which the hall does not show at present.
  void showAccountScurity() {
    setText("Text_account_acc_scur", role().nickname);
    node("Text_tmp_account_tips").setVisible(isGuest());
  }

 private:
  const notify_roleinfo_msg& role() const { return user().getRoleInfo(); }
  bool isGuest() const { return user().getUserData().account_type == LoginType::tmp; }

  /// Selected is on; one of the switch's two pictures tells which.
  void buildSwitch(const std::string& name, bool on, std::function<void(bool)> store) {
    auto& box = node<CheckBox>("CheckBox_" + name);
    box.setPressZoom(0);
    box.setSelected(on);
    showSwitch(name, on);
    box.onChanged([this, name, store = std::move(store)](bool selected) {
      store(selected);
      showSwitch(name, selected);
    });
  }

  void showSwitch(const std::string& name, bool on) {
    node("on_" + name).setVisible(on);
    node("off_" + name).setVisible(!on);
  }

  std::string accountTypeText() const {
    switch (user().getUserData().account_type) {
      case LoginType::tmp:
        return text("cfg_set_2");
      case LoginType::weixin:
        return text("cfg_set_3_0");
      case LoginType::normal:
        break;
    }
    return text("cfg_set_3");
  }

  /// Only a guest may upgrade; anyone else has the logout to itself, in the middle.
  void showUpgrade() {
    regEvent("Button_upgrade", [this] { ui().pushLayer("LayerHallUpgradeAccount"); });
    node("Button_upgrade").setVisible(isGuest());
    if (isGuest()) return;
    Node& logout = node("Button_logout");
    logout.setX(logout.parent()->size().width / 2);
  }

  /// The 4th to the 7th character become stars: 138****8000.
  static std::string maskedPhone(std::string_view phone) {
    constexpr std::size_t kFirstHidden = 3;
    constexpr std::size_t kHidden = 4;
    std::vector<std::string> characters = StringEx::unicodeChars(phone);
    for (std::size_t i = kFirstHidden; i < std::min(characters.size(), kFirstHidden + kHidden); ++i)
      characters[i] = "*";
    std::string masked;
    for (const std::string& character : characters) masked += character;
    return masked;
  }
};

}  // namespace pemo
