/*
 * Plays the draw of one lottery round on three digit reels. updateUI() builds the board and starts
 * spin(), which sets the reels going and then a timer of 2 seconds. The timer starts stop(), which
 * lands the reels on the lucky number, shows a win or a loss, and sets the screen to close 10
 * seconds later. viewExit() ends what is still running, as all of it works on nodes and members of
 * the screen.
 */
#include "base/random_source.h"
#include "services/audio/audio_mgr.h"
#include "services/session/user_data.h"
#include "ui/animation/skel_animation.h"
#include "ui/reels/ui_roll_control.h"
#include "ui/screen_registry.h"
#include "views/treasure/share_lottery.h"

namespace pemo {
namespace {

using namespace lottery;

constexpr int kRows = 3;
constexpr int kRing = 7;
constexpr float kCellHeight = 160;
constexpr float kStartInterval = 0.1f;
constexpr float kSpinSeconds = 2;
constexpr float kStopInterval = 0;
constexpr float kCloseSeconds = 10;
constexpr int kFramesBetweenLooks = 3;
constexpr int kWinLoops = 3;
// Nine pictures: kRows for each of the three reels.
constexpr std::array kStartingBoard{1, 2, 3, 1, 2, 3, 1, 2, 3};
constexpr std::string_view kStopTimer = "stop";
constexpr std::string_view kBackground = "res/hall/treasure/animation/tiantianduobao";
constexpr std::string_view kWin = "res/hall/treasure/animation/zhongdajiangl";

void addPicture(IconPictures& pictures, int key) {
  pictures.picPaths[key] = fmt::format("res/hall/treasure/shuzi_{}.png", key);
  pictures.blurPicPaths[key] = fmt::format("res/hall/treasure/shuzi_blur_{}.png", key);
}

std::shared_ptr<IconPictures> digitPictures() {
  auto pictures = std::make_shared<IconPictures>();
  for (int key = 1; key <= kDigitPictures; ++key) addPicture(*pictures, key);
  return pictures;
}

/// The draw of a round: three digit reels spin, stop on the lucky number, tell the player whether
/// the number was theirs, and the screen closes by itself.
class LayerBox final : public UIBase {
 public:
  LayerBox(Context& context, Draw draw)
      : UIBase(context),
        draw_(std::move(draw)),
        luckyRole_(std::to_string(draw_.news.lucky_role_id)),
        ownRole_(std::to_string(context.user.getRoleID())) {}

  WidgetName getWidgetName() const override { return {"Layer_box"}; }

  void updateUI() override {
    setText("Text_level", draw_.title);
    setText("Text_nper", roundText(draw_.news.round));
    regEvent("Button_close", [this] { close(); });

    const std::array panels{&node("Panel_roll_1"), &node("Panel_roll_2"), &node("Panel_roll_3")};
    // The board and this method share one set, so the neutral picture added further down is in the
    // board's set too.
    const auto pictures = digitPictures();
    board_.emplace(
        UIRoll::Config{
            .pictures = pictures, .icon_h = kCellHeight, .showRow = kRows, .rollIconAmount = kRing},
        panels, context().random);
    // The rings have drawn their digits; only a stop on a number that cannot be shown uses it.
    addPicture(*pictures, kNeutralPicture);
    board_->initPanelIcon(kStartingBoard);

    audio().playEffect("res/hall/treasure/audio/slot_startspin");
    spinning_ = root().startCoroutine(spin());
    Node& ground = node("ttdb_bg");
    background_ = &ground.addChild(SkelAnimation::createSkelAni(ground, kBackground));
    background_->setPosition(ground.getMidPos()).setCascadeOpacity(true);
    background_->setAnimation(0, "animation", Loop::yes);
  }

  void viewExit() override {
    // Timers and coroutines are ended before the background is removed, because stop() uses
    // background_ without a null check.
    root().clearTimer();
    spinning_.cleanup();
    stopping_.cleanup();
    if (background_) {
      background_->clearTracks();
      background_->removeFromParent();
      background_ = nullptr;
    }
  }

 private:
  // The two seconds count from the end of startRoll(), not from the opening of the screen.
  Task spin() {
    co_await board_->startRoll(kStartInterval);
    root().onceTimer(kStopTimer, kSpinSeconds, [this] {
      // Set before stop() starts, so that its loop finds it true and does not wait.
      stopAsked_ = true;
      stopping_ = root().startCoroutine(stop());
    });
  }

  Task stop() {
    while (!stopAsked_) co_await WaitForFrames(kFramesBetweenLooks);
    root().stopTimer(kStopTimer);
    audio().playEffect("res/hall/treasure/audio/slot_stopspin");
    co_await board_->stopRoll(stopBoard(draw_.news.lucky_num, context().random), kStopInterval);

    background_->clearTrack(0);
    background_->setAnimation(0, "animation2", Loop::yes);
    // Both ids were turned into decimal text in the constructor, so equal text means the same
    // role.
    if (luckyRole_ == ownRole_) {
      celebrate();
    } else {
      node("not_award").show();
    }
    stopAsked_ = false;
    after(kCloseSeconds, [this] { close(); });
  }

  void celebrate() {
    audio().playEffect("res/hall/treasure/audio/slot_win4");
    auto& win = root().addChild(SkelAnimation::createSkelAni(root(), kWin));
    win.setPosition(root().getMidPos()).setCascadeOpacity(true);
    win.setAnimation(0, "animation", Loop::yes);
    // The animation loops by itself and has to be ended here: complete events with a loopCount
    // below 3 are ignored, and the one that reaches 3 clears the tracks and removes the node.
    win.addEventCallBack(SkelAnimation::EventType::complete,
                         [](SkelAnimation& self, const ClipEvent& event) {
                           if (event.loopCount < kWinLoops) return;
                           self.clearTracks();
                           self.removeSelf();
                         });
  }

  // Has to stand before luckyRole_: members are initialized in the order of their declaration, and
  // luckyRole_ is made from draw_ after the argument has been moved into it.
  Draw draw_;
  std::string luckyRole_;
  std::string ownRole_;
  std::optional<UIRollControl> board_;
  Coroutine spinning_;
  Coroutine stopping_;
  // Owned by the ttdb_bg node; null before updateUI() and again after viewExit().
  SkelAnimation* background_ = nullptr;
  bool stopAsked_ = false;
};

}  // namespace

void addLayerBox(UI& ui) {
  const notify_yiyuan_broadcast_lottery sample{.round = 1248, .lucky_num = 7, .lucky_role_id = 0};
  ui.add<LayerBox, Draw>("LayerBox", Draw{sample, "初级宝藏"});
}

}  // namespace pemo
