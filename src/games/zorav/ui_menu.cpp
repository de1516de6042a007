/*
 * Turns presses on the control bar into bets, spins and auto play, and keeps the buttons in step
 * with the round. The bet, the speed and the stop flag are kept in DAGame, where the main view
 * reads them, while auto play is switched by events that this class also listens to. onStartSpin
 * locks Start and the bets; onRoundEnd frees them unless auto play or the free game will spin
 * again. The free game hides the whole bar from onFreeStart until onFreeOver.
 */
#include "games/zorav/ui_menu.h"

#include "engine/widgets/button.h"
#include "games/game_mgr.h"
#include "games/zorav/audio.h"
#include "games/zorav/config.h"
#include "games/zorav/da_game.h"
#include "games/zorav/events.h"
#include "games/zorav/game_main.h"
#include "games/zorav/pages.h"
#include "games/zorav/ui_free.h"

namespace pemo::zorav {
namespace {

constexpr float kStartSkelScale = 0.9f;
constexpr float kStartScreenDelay = 1;

}  // namespace

void UIMenu::onCreate() {
  loadLayout("layout/LayerMenu");
  showStop(false);
  // A plain pointer to the clip on the start button; nothing here deletes it.
  startSkel_ = &addClip(button("Button_Start"), "spin_ske").play("daiji", Loop::yes);
  startSkel_->setScale(kStartSkelScale);
  bindButtons();
  bindEvents();
}

void UIMenu::bindButtons() {
  onClick("Button_Start", &UIMenu::start);
  onClick("Button_Stop", [this] {
    COM<Audio>().playBtnStop();
    // Only raises a flag, which UIMain::onRun reads when it chooses between the quick and the
    // staggered stop.
    COM<DAGame>().manualStopTag = true;
  });
  onClick("Button_Auto", &UIMenu::toggleAuto);
  onClick("Button_speedUp", [this] {
    COM<DAGame>().setSpeedUp();
    // The button is bright while speed-up is off and dull while it is on.
    button("Button_speedUp").setBright(!COM<DAGame>().isSpeedUp());
  });
  onClick("Button_AddBet", [this] { changeBet(+1); });
  onClick("Button_SubBet", [this] { changeBet(-1); });
  onClick("Button_back", [this] { games().reqLeaveRoom(); });
  onClick("Button_help", [this] { createCOM<UIRule>(); });
  onClick("Button_set", [this] { createCOM<UISetting>(); });
}

void UIMenu::bindEvents() {
  on<event::resetMenu>([this] {
    enableBets(true);
    button("Button_Start").setEnabled(true);
    button("Button_Stop").setUsable(false);
  });
  on<event::onStartSpin>(&UIMenu::onStartSpin);
  on<event::onRoundEnd>([this] {
    showStop(false);
    button("Button_Start").setEnabled(!playsByItself());
    enableBets(!playsByItself());
  });
  on<event::onFreeStart>([this] { showBar(false); });
  on<event::onFreeOver>(&UIMenu::onFreeOver);
  on<event::onStartAuto>([this] {
    button("Button_Auto").setBright(false);
    // Between rounds auto play starts a spin at once. While one is running Start is disabled, so
    // no second request goes out.
    if (button("Button_Start").isEnabled()) start();
  });
  on<event::onStopAuto>([this] { button("Button_Auto").setBright(true); });
}

// The sound and the press animation come before the check, so they play even when the bet cannot
// be paid. In that case resetMenu puts the buttons back, since no round will follow to do it.
void UIMenu::start() {
  COM<Audio>().playBtnStart();
  playPress();
  auto& game = getScene<GameMain>();
  if (COM<DAGame>().isMeetPay()) {
    game.reqtgdSpin();
  } else {
    game.showMoneyTip();
    post(event::resetMenu{});
  }
}

// Only posts. The button's brightness follows the events, so it is also right when something else
// stops auto play.
void UIMenu::toggleAuto() {
  if (COM<DAGame>().isAutoing()) {
    post(event::onStopAuto{});
  } else {
    post(event::onStartAuto{});
  }
}

void UIMenu::changeBet(int step) {
  auto& data = COM<DAGame>();
  const int before = data.getBetIndex();
  // The index is read back because the data may not accept the step. From 3 to 4 both events go
  // out; a step up that changes nothing posts only onAddBetScore, for the maximum-bet animation; a
  // step down that changes nothing posts neither.
  data.setBetIndex(before + step);
  const int index = data.getBetIndex();
  if (index != before || step > 0) post(event::onAddBetScore{index});
  if (index != before) post(event::onUpdateBetScore{index});
}

void UIMenu::onStartSpin() {
  const bool paid = !COM<DAGame>().isFreeMode();
  for (const char* name : {"Button_AddBet", "Button_SubBet", "Button_Auto"}) {
    button(name).setVisible(paid);
  }
  startSkel_->setVisible(paid);
  button("Button_Start").setEnabled(false);
  enableBets(false);
  // A spin in auto play needs no press, so the animation is played here; for a manual one start()
  // has done it.
  if (COM<DAGame>().isAutoing()) playPress();
  if (paid) showStop(true);
}

void UIMenu::onFree(int freeSpins) {
  button("Button_Start").setEnabled(false).show();
  enableBets(false);
  // The add button carries the timer, and is hidden only when it fires.
  button("Button_AddBet").after(kStartScreenDelay, [this, freeSpins] {
    button("Button_AddBet").hide();
    COM<UIFree>().showStartFree(freeSpins);
  });
}

void UIMenu::onFreeOver() {
  showBar(true);
  button("Button_Start").setEnabled(true);
  // showBar() has just made Stop visible along with the rest, so it is disabled here until the
  // next paid spin.
  button("Button_Stop").setUsable(false);
  startSkel_->play("daiji", Loop::yes);
  enableBets(!playsByItself());
}

Button& UIMenu::button(std::string_view name) const { return node<Button>(name); }

bool UIMenu::playsByItself() const {
  return COM<DAGame>().isAutoing() || COM<DAGame>().isFreeMode();
}

void UIMenu::enableBets(bool enabled) {
  button("Button_AddBet").setUsable(enabled);
  button("Button_SubBet").setUsable(enabled);
}

void UIMenu::showStop(bool shown) { button("Button_Stop").setUsable(shown).setVisible(shown); }

// The start clip has its own visibility and must be switched along with the buttons.
void UIMenu::showBar(bool shown) {
  for (const char* name : {"Button_AddBet", "Button_SubBet", "Button_Auto", "Button_Start",
                           "Button_Stop", "Button_speedUp"}) {
    button(name).setVisible(shown);
  }
  startSkel_->setVisible(shown);
}

// The press plays once, and the queued idle loop takes over without a callback.
void UIMenu::playPress() { startSkel_->play("dianji").addAnimation(0, "daiji", Loop::yes); }

}  // namespace pemo::zorav
