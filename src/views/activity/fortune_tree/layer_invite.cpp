/*
 * Asks the server which friends have helped the tree and fills two slots from the one reply. The
 * request goes out when the page is set up, and its reply runs the same drawing step for slot 1
 * and then slot 2. The invite buttons all open the same layer on top of this one.
 */
#include <fmt/format.h>

#include "engine/widgets/sprite.h"
#include "services/network/net_mgr.h"
#include "ui/common_func.h"
#include "ui/name_masks.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

/// The two friends who have helped the tree, and the way to invite more.
class LayerFortuneTreeInvite final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_fortunetree_invite"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    for (const char* name : {"btn_invite", "btn_invite1", "btn_invite2"}) {
      regEvent(name, [this] { ui().pushOnTopLayer("LayerInviteFriend"); });
    }
    net().sendSyn(req_dragon_fortune_invite_friend{}, this, &LayerFortuneTreeInvite::onFriends,
                  Busy::no, IfLost::askAgain);
  }

 private:
  void onFriends(const notify_dragon_fortune_invite_friend& friends) {
    showFriend(1, friends.nickname1, friends.head_photo1);
    showFriend(2, friends.nickname2, friends.head_photo2);
  }

  void showFriend(int slot, const std::string& nickname, const std::string& head) {
    // The head alone decides whether a slot is taken; the nickname has no say. With an empty head
    // the slot gets the add picture, loses its frame and leaves its invite button as it was.
    const bool helped = !head.empty();
    // A head is only ever a number: the path is made from that, never from the text.
    node<Sprite>(fmt::format("img_head{}", slot))
        .setPicture(helped ? CommonFunc::headPicture(context().stage, head)
                           : fmt::format("{}fortune_invite_add.png", kFolder));
    node(fmt::format("Image_frame{}", slot)).setVisible(helped);
    if (helped) node(fmt::format("btn_invite{}", slot)).hide();
    // An empty nickname shows as "?", even in a taken slot.
    setText(fmt::format("txt_name{}", slot),
            nickname.empty() ? "?" : NameMask::keepThreeAndThree(nickname));
  }
};

}  // namespace

void addLayerFortuneTreeInvite(UI& ui) { ui.add<LayerFortuneTreeInvite>("layerFortuneTreeInvite"); }

}  // namespace pemo
