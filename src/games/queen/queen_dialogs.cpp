/*
 * Builds the two pages that open over the running slot. The base constructor loads a layout, finds
 * its frame and pops it in; the derived constructors then fill the widgets and wire their
 * handlers. Both close buttons lead through close(), and the dialog leaves the tree only once the
 * pop-out has ended.
 */
#include "games/queen/queen_dialogs.h"

#include "engine/widgets/check_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/page_view.h"
#include "games/queen/queen_assets.h"
#include "games/queen/queen_state.h"
#include "platform/key_value_store.h"
#include "services/audio/audio_mgr.h"
#include "services/session/user_data.h"
#include "ui/animation/ani.h"

namespace pemo::queen {

QueenDialog::QueenDialog(Context& context, std::string_view layout, std::string_view frame)
    : GameNode(context),
      frame_(loadRoot(fmt::format("res/game/queen/layout/{}", layout)).findNode(frame)) {
  setName(layout);
  Ani::playPopInDialogEx(frame_);
}

void QueenDialog::close() {
  frame_.as<Widget>().setEnabled(false);
  Ani::playPopOutDialogEx(frame_, [this] { removeFromParent(); });
}

QueenRule::QueenRule(Context& context) : QueenDialog(context, "QueenRule", "ruleNode") {
  showTables();
  // The first page has to be marked here, since the handler below runs only when a page is turned.
  updateDian();
  node<Widget>("closeBtn").onRelease([this] { close(); });
  node<Widget>("btnLeft").onRelease([this] { turnBy(-1); });
  node<Widget>("btnRight").onRelease([this] { turnBy(1); });
  node<PageView>("pageView").onPageTurned([this](std::size_t) { updateDian(); });
}

void QueenRule::showTables() {
  for (int symbol = 1; symbol <= kTopSymbol; ++symbol) {
    for (int count = kShortestRun; count <= kColumns; ++count) {
      node<Label>(fmt::format("pay_{}_{}", symbol, count))
          .setText(std::to_string(QueenConfig::getLineTimes(symbol, count)));
    }
  }
  for (const FreeOption& option : QueenConfig::freeOptions) {
    node<Label>(fmt::format("spins_{}", option.times))
        .setText(std::to_string(option.spinsOf(QueenConfig::kLeastFreeSpins)));
  }
  for (int line = 0; line < kLines; ++line) {
    const Node& diagram = node(fmt::format("line_{}", line + 1));
    for (int column = 0; column < kColumns; ++column) {
      // Rows in lineArr count from 1, and cells are numbered row by row from 1. Row 2 at column
      // index 3 gives (2 - 1) * 5 + 3 + 1 = 9, so cell_9 is made opaque.
      const int cell = (QueenConfig::lineArr[line][column] - 1) * kColumns + column + 1;
      diagram.findNode(fmt::format("cell_{}", cell)).setOpacity(kOpaque);
    }
  }
}

void QueenRule::turnBy(int pages) {
  auto& view = node<PageView>("pageView");
  const std::size_t count = view.itemCount();
  // Adding count before the remainder keeps a step back from page 0 in range: of 4 pages, (0 + 4 -
  // 1) % 4 = 3. The view must hold at least one page.
  view.scrollToPage((view.currentPage() + count + pages) % count);
}

void QueenRule::updateDian() {
  const auto& view = node<PageView>("pageView");
  for (std::size_t page = 0; page < view.itemCount(); ++page) {
    const bool isShown = page == view.currentPage();
    node<Sprite>(fmt::format("image_dian_{}", page + 1))
        .setPicture(picturePath(isShown ? "queen_rule_selected" : "queen_rule_unselected"));
  }
}

QueenSetting::QueenSetting(Context& context, const QueenState& state)
    : QueenDialog(context, "QueenSetting", "bg") {
  AudioMgr& audio = context.audio;
  const std::string& nickname = context.user.getRoleInfo().nickname;
  node<Label>("Text_account").setText(nickname.empty() ? "test" : nickname);
  node<Label>("Text_ver").setText(context.store.getString("local_small_version"));

  // The box takes the present setting before its handler is attached. The handler reads
  // state.isFree at the moment of the switch, because a free game may start or end underneath the
  // open dialog.
  node<CheckBox>("musicBtn").setSelected(audio.getMscIsOpen()).onChanged([&audio, &state](bool on) {
    audio.setAudioCfgWithSound(on);
    if (on) audio.playBgMscByTag(musicPath(state.isFree));
  });
  node<CheckBox>("soundBtn").setSelected(audio.getEffectIsOpen()).onChanged([&audio](bool on) {
    audio.setAudioCfgWithEffect(on);
  });
  node<Widget>("closeBtn").onRelease([this, &audio] {
    audio.playEffect(soundPath("queen_click"));
    close();
  });
}

}  // namespace pemo::queen
