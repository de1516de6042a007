/*
 * Fills the settings screen with the current music and effect switches, the stored version and the
 * player's nickname. Both close controls lead to `playExitAni`.
 */
#include "games/framework/ui_game_setting.h"

#include "engine/widgets/check_box.h"
#include "platform/key_value_store.h"
#include "services/audio/audio_mgr.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

constexpr std::string_view kCloseControls[] = {"Button_close", "Panel_Close"};

}  // namespace

void UIGameSetting::onCreate() {
  loadOwnOrCommonLayout("LayerSetting", "game_setting");
  for (const std::string_view name : kCloseControls) offer(name, [this] { playExitAni(); });
  fillIn();
}

void UIGameSetting::fillIn() {
  AudioMgr& audio = context().audio;
  // The box gets its state before its handler, so filling it in does not write the setting back.
  node<CheckBox>("CheckBox_music").setSelected(audio.getMscIsOpen()).onChanged([&audio](bool on) {
    audio.setAudioCfgWithSound(on);
  });
  node<CheckBox>("CheckBox_effect")
      .setSelected(audio.getEffectIsOpen())
      .onChanged([&audio](bool on) { audio.setAudioCfgWithEffect(on); });
  setText("Text_ver", context().store.getString("local_small_version"));
  setText("Text_account", context().user.getRoleInfo().nickname);
}

void UIGameSetting::playExitAni() {
  for (const std::string_view name : kCloseControls) {
    // Both controls go dead before the screen leaves, so a second tap cannot start the removal
    // again. A layout may lack either one.
    if (auto* control = optionalNode<Widget>(name)) control->setTouchable(false);
  }
  popOutAndRemove();
}

}  // namespace pemo
