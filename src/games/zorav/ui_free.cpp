/*
 * Leads a free game from its start screen through its spins to its summary. showStartFree() turns
 * free mode and the skin on, and the player's tap runs begin(), which posts onFreeStart and later
 * requests the first spin. Each spin then refreshes the counter and the score. showOverFree()
 * turns mode and skin back and counts up the total, and a second tap runs end(), which posts
 * onFreeOver and resumes auto play.
 */
#include "games/zorav/ui_free.h"

#include "games/zorav/audio.h"
#include "games/zorav/config.h"
#include "games/zorav/count_up.h"
#include "games/zorav/da_game.h"
#include "games/zorav/events.h"
#include "games/zorav/game_main.h"
#include "games/zorav/ui_main.h"

namespace pemo::zorav {
namespace {

constexpr std::string_view kStartScreen = "Panel_enterfree_start";
constexpr std::string_view kBanner = "free_get_free";
constexpr std::string_view kSummary = "Panel_outfree_getprize";

constexpr int kBackdropZ = -1;
constexpr float kStartScreenExit = 0.2f;
constexpr float kFirstSpinDelay = 1.5f;
constexpr float kSummaryExit = 0.5f;
constexpr int kTotalTicks = 50;
constexpr std::size_t kShortTotalDigits = 8;
constexpr float kShortTotalScale = 0.75f;
constexpr float kLongTotalScale = 0.65f;

// Expects a node at scale 0 and opacity 0. It overshoots to 1.5, settles at 1 and hides after 2 s
// in all.
Action bannerShow() {
  return act::sequence({act::spawn({act::fadeIn(0.2f), act::scaleTo(0.2f, 1.5f)}),
                        act::scaleTo(0.1f, 1), act::delay(1.7f), act::hide()});
}

}  // namespace

void UIFree::onCreate() {
  loadLayout("layout/LayerFree");
  freeInSkel_ = &addClip(node(kStartScreen), "bsloading", kBackdropZ);
  freeOutSkel_ = &addClip(node(kSummary), "totalwin", kBackdropZ);
  onClick("Button_Free_Start", &UIFree::begin);
  onClick("Button_Free_End", &UIFree::end);
  on<event::onStartSpin>(&UIFree::onStartSpin);
}

Node& UIFree::showOnly(std::string_view screen) {
  // begin() hides Node_freeani and end() hides this whole component, so both are shown again for
  // each screen.
  show();
  node("Node_freeani").show();
  for (const auto name : {kStartScreen, kBanner, kSummary}) node(name).setVisible(name == screen);
  return node(screen);
}

void UIFree::showStartFree(int freeTimes) {
  // begin() switched touch off in the last free game, so it is switched on again for this one.
  showOnly(kStartScreen).as<Widget>().setTouchable(true);
  node<Widget>("Button_Free_Start").setTouchable(true);
  freeInSkel_->play("animation");
  setText("AtlasLabel_enterfree_freecount", std::to_string(freeTimes));
  node("Image_lastFreeSpin").hide();
  COM<Audio>().playFreeBackground();
  COM<DAGame>().setFreeMode(true);
  COM<UIMain>().onSkinChage(true);
}

void UIFree::begin() {
  // Touch goes off at once, so that a second tap during the 0.2 s exit cannot start the free game
  // twice.
  node<Widget>("Button_Free_Start").setTouchable(false);
  node<Widget>(kStartScreen).setTouchable(false).after(kStartScreenExit, [this] {
    node(kStartScreen).hide();
    node("Node_freeani").hide();
    post(event::onFreeStart{});
    // Counted from the end of the exit, which puts the first spin about 1.7 s after the tap.
    getRoot().after(kFirstSpinDelay, [this] { getScene<GameMain>().reqtgdSpin(); });
  });
  // Runs right away, before the delayed steps above, so counter and score are set while the start
  // screen is still up.
  showFreeAmount(COM<DAGame>().getFreeAmount());
  flushFreeScore(0, 0);
}

void UIFree::onStartSpin() {
  // Paid spins raise this event too.
  if (!COM<DAGame>().isFreeMode()) return;
  // The count drops only with the result, but the player wants to know what is left after this one.
  showFreeAmount(std::max(COM<DAGame>().getFreeAmount() - 1, 0));
  flushFreeScore(COM<DAGame>().getFreeSumScore(), 0);
}

// At 0 the last-spin picture replaces the counter. With one spin left, onStartSpin() passes 0, so
// the picture shows during that spin.
void UIFree::showFreeAmount(int amount) {
  setText("AtlasLabel_FreeAmount", std::to_string(amount));
  node("Image_Free_Amount").setVisible(amount > 0);
  node("Image_lastFreeSpin").setVisible(amount == 0);
}

void UIFree::flushFreeScore(std::int64_t totalFreeScore, std::int64_t freeScore) {
  node("Image_Free_Score").show();
  setText("freeTotalWin", std::to_string(totalFreeScore));
  setText("freeWin", std::to_string(freeScore));
}

void UIFree::showGotFree(int gotFreeTimes) {
  setText("AtlasLabel_add_free", std::to_string(gotFreeTimes));
  showOnly(kBanner).setScale(0).setOpacity(0).runAction(bannerShow());
  showFreeAmount(COM<DAGame>().getFreeAmount());
}

void UIFree::showOverFree() {
  showOnly(kSummary);
  for (const char* name : {"Image_Free_Amount", "Image_lastFreeSpin", "Image_Free_Score"}) {
    node(name).hide();
  }
  freeOutSkel_->play("animation");
  // end() calls this handle to stop the sound, so it relies on the summary having been shown
  // first.
  stopWinSound_ = COM<Audio>().playBigWins();
  COM<DAGame>().setFreeMode(false);
  COM<UIMain>().onSkinChage(false);

  const std::int64_t total = COM<DAGame>().getFreeSumScore();
  auto& label = node<Label>("AtlasLabel_outfree_totalwin");
  // The final total decides the scale, so the label keeps its size while counting: 99999999 gets
  // 0.75 and 100000000 gets 0.65.
  const bool isLong = std::to_string(total).size() > kShortTotalDigits;
  label.setScale(isLong ? kLongTotalScale : kShortTotalScale);
  // The button stays locked until the count has reached the total.
  auto& close = node<Widget>("Button_Free_End").setTouchable(false);
  countUp(label, "AtlasLabel_outfree_totalwin_showTimer", total, kTotalTicks,
          [&close] { close.setTouchable(true); });
}

void UIFree::end() {
  COM<UIMain>().showBetingInfo(false);
  // Locks the button for the 0.5 s exit, so that onFreeOver is posted once for a summary.
  node<Widget>("Button_Free_End").setTouchable(false);
  getRoot().after(kSummaryExit, [this] {
    hide();
    stopWinSound_();
    post(event::onFreeOver{});
    COM<Audio>().playBackground();
    // Comes after onFreeOver is posted, so the next automatic spin is requested once the free game
    // has been declared over.
    if (COM<DAGame>().isAutoing()) getScene<GameMain>().reqtgdSpin();
  });
}

}  // namespace pemo::zorav
