#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "views/activity/invite/screens.h"

namespace pemo {
namespace {

/// Gives the player the invite link to pass on: as text, copied, as QR codes and on a poster for
/// the album. It grants nothing itself.
class LayerInviteFriend final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_invitefriend"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    invite_.emplace(*this, Share::Poster{.background = "res/hall/share/share4.jpg",
                                         .qrSide = 150,
                                         .qrCentre = {580, 300},
                                         .fileName = "test"});
    invite_->wirePoster("Button_wx");
    invite_->wirePoster("Button_group");
  }

 private:
  std::optional<Share::InviteLink> invite_;
};

}  // namespace

void addLayerInviteFriend(UI& ui) { ui.add<LayerInviteFriend>("LayerInviteFriend"); }

}  // namespace pemo
