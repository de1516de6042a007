#include "engine/widgets/label.h"
#include "protocol/records/hall.h"
#include "services/audio/audio_mgr.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/count_down_text.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/hall/scene_hall.h"
#include "views/hall/screens.h"

namespace pemo {
namespace {

enum Step { opening = 1, registration, shop, activities, closing };

constexpr float kStepSeconds = 15;
constexpr float kPauseBetweenSteps = 0.5f;

/// Walks a new player through the hall. Each step ends by itself, or at a tap.
class LayerGuide final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_guide"}; }

  void updateUI() override {
    offer("btn_zc", "Layer_reg_giveAwayCoins");
    offer("btn_shop1", "LayerShop");
    offer("btn_shop", "LayerShop");
    offer("btn_hd", "LayerActivityMain");
    offer("btn_huodong", "LayerActivityMain");
    showStep(opening);
  }

 private:
  Node& page() const { return node(fmt::format("step{}", static_cast<int>(step_))); }

  void offer(std::string_view button, std::string_view screen) {
    regEvent(button, [this, screen] {
      clicked_ = true;
      ui().pushLayer(screen);
    });
  }

  void showStep(Step step) {
    step_ = step;
    clicked_ = false;
    leaving_ = false;
    audio().device().playMusic(fmt::format("res/sound/xinshou_{}.mp3", static_cast<int>(step)),
                               /*loop=*/false);
    page().show();
    showHallButtons();
    nextGuide();
  }

  /// The copies of the hall's buttons that the step points at.
  void showHallButtons() {
    node("btn_shop").setVisible(step_ == shop && !leaving_);
    node("btn_huodong").setVisible(step_ == activities && !leaving_);
  }

  void nextGuide() {
    CountDownText(page().findNode<Label>("Text_1"), kStepSeconds, 1, {}, [this, step = step_] {
      // A player who went to look at something goes on when ready.
      if (step == step_ && !clicked_) advance();
    });
    for (const char* button : {"btn_stip", "closeBtn"}) {
      regEvent(page().findNode<Widget>(button), [this] {
        if (!leaving_) audio().stopBackgroundMusic();
        advance();
      });
    }
  }

  void advance() {
    if (std::exchange(leaving_, true)) return;
    if (step_ == closing) return finish();
    showHallButtons();
    after(kPauseBetweenSteps, [this] {
      page().hide();
      showStep(step_ == opening && user().isMobileRegist() ? shop : static_cast<Step>(step_ + 1));
    });
  }

  void finish() {
    page().hide();
    net().sendSyn(RequestCheck::fresh(settings(), context().random)
                      .on(set_newguidestate{.role_id = user().getRoleID()}));
    playBgMusic();
    close();
  }

  void playBgMusic() {
    // The voice-over took the track, so there is nothing for the manager to resume.
    audio().stopBackgroundMusic();
    audio().playMusic(hall::kMusic);
  }

  Step step_ = opening;
  bool clicked_ = false;  ///< The step's own button has been tapped.
  bool leaving_ = false;
};

}  // namespace

void addLayerGuide(UI& ui) { ui.add<LayerGuide>("LayerGuide"); }

}  // namespace pemo
