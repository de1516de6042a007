/*
 * Shows what a claimed box brought and lets the player save a poster with a share link. The prize
 * and the link may each be missing, and the page then hides or replaces what depends on them. The
 * link is fetched when the page is set up and serves both the QR code and the poster. poster_
 * guards the saving, going from none to saving and then to saved, or back to none on failure.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/qr_code.h"
#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "ui/ui_mgr.h"
#include "views/activity/blind_box/blind_box.h"
#include "views/activity/blind_box/screens.h"

namespace pemo {
namespace {

constexpr float kQrSide = 190;
constexpr Vec2 kQrCentre{96, 96};

const Share::Poster kPoster{.background = "res/hall/share/share5.jpg",
                            .qrSide = 280,
                            .qrCentre = {373, 270},
                            .fileName = "blindBox"};

/// Confirms that the prize is on its way to the mail, and shares the flag link.
class LayerBlindBoxResult final : public UIBase {
 public:
  LayerBlindBoxResult(Context& context, BlindBoxPrize prize) : UIBase(context), prize_(prize) {}
  WidgetName getWidgetName() const override { return {"layer_SurpBlindBoxRusult"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    regEvent("ljlq", [this] {
      toastText("领取成功，奖励已发往您的邮件。");
      close();
    });
    regEvent("ljyq", [this] { screenshotSave(); });
    // Tests for a prize, not for its amount: a prize of 0 is still shown.
    node("Text_prize").setVisible(prize_.has_value());
    if (prize_) setText("Text_money", fmt::format("{}金币", *prize_));
    link_ = Share::flagLink(context());
    node("Text_noLink").setVisible(!link_);
    if (link_) {
      node("Image_qrcodeNode").add<QrCode>(*link_, kQrSide).setPosition(kQrCentre);
    }
  }

 private:
  /// One saved poster is enough: later taps only say where it went. One that the album refused is
  /// made again.
  void screenshotSave() {
    if (!link_) return toastText(std::string(Share::kNotReady));
    if (poster_ == Poster::saved) return toastText(std::string(Share::kSavedToAlbum));
    // A tap while a poster is being made is dropped, so two are not made at once.
    if (poster_ == Poster::saving) return;
    // Set before the call, so that it cannot overwrite the outcome if the callback comes at once.
    poster_ = Poster::saving;
    Share::savePoster(*this, kPoster, *link_,
                      [this](bool saved) { poster_ = saved ? Poster::saved : Poster::none; });
  }

  BlindBoxPrize prize_;
  std::optional<std::string> link_;
  enum class Poster { none, saving, saved } poster_ = Poster::none;
};

}  // namespace

// Lets the claim page open this screen with its prize while the class stays private to this file.
void openBlindBoxResult(UIBase& from, BlindBoxPrize prize) {
  from.ui().pushOnTopLayer<LayerBlindBoxResult>(uiac::ac1, prize);
}

void addLayerBlindBoxResult(UI& ui) {
  ui.add<LayerBlindBoxResult, BlindBoxPrize>("layer_SurpBlindBoxRusult");
}

}  // namespace pemo
