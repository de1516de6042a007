/*
 * Shows short messages that disappear without a touch. MsgSys looks up a text by its key and
 * passes it to MsgFly, which builds a new toast for each message and lets it remove itself.
 * AddSubTips instead hides its tips and takes them up again in turn, using two counters that are
 * shared by all parents.
 */
#include "base/error.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "services/config/tables.h"
#include "ui/boxes/boxes.h"
#include "ui/common_func.h"
#include "ui/scene_order.h"

namespace pemo {
namespace {

constexpr int kMoneySlots = 10;
constexpr int kMoneyZOrders = 100;

Node& addMoneySlot(Node& parent, const std::string& name) {
  // The name is how a later call finds this slot under its parent.
  Node& slot = parent.add<Sprite>("res/common/addSubTipsBG.png").setName(name);
  slot.add<Label>().setName("add_sub_tips").setPosition(slot.getMidPos());
  return slot;
}

}  // namespace

void MsgFly::show(const std::string& text) const {
  constexpr float kPadding = 80;
  constexpr int kOrder = SceneChildOrder::tipsMsgFlyOrder;
  Stage& stage = host_.stage();
  Node& toast = stage.scene().addChild(
      CommonFunc::loadWidgetByName(stage, "res/hall/layout/msg_fly_node"), kOrder, kOrder);
  toast.setName("msg_fly_node").setPosition(stage.visibleSize().centre());

  Label& label = toast.findNode<Label>("Text_1");
  Node& back = toast.findNode("Image_1");
  label.setText(text);
  // The text must be set before this, as the back is widened to fit it: a label 500 wide needs a
  // back of 580. It also comes before `turn`, which derives the scale from the width.
  back.setSize({std::max(back.size().width, label.size().width + kPadding), back.size().height});
  host_.turn(back, Orientation::ofTheGame);
  // A long line shrinks rather than leave the screen.
  if (const float room = stage.visibleSize().width; back.boundingBox().width > room) {
    // An unturned back 1600 wide on a screen of 1280 is scaled to 0.8.
    back.setScale(room / back.size().width);
  }
  // The label does not take part in the changes made to the back, so it is given the same rotation
  // and scale.
  label.setRotation(back.rotation()).setScale(back.scale());

  toast.runAction(act::sequence(
      {act::moveBy(0.5f, {0, 60}), act::delay(0.8f), act::fadeOut(0.3f), act::removeSelf()}));
}

void MsgFly::close() const {
  if (Node* toast = host_.stage().scene().childByTag(SceneChildOrder::tipsMsgFlyOrder))
    toast->removeFromParent();
}

void MsgSys::show(std::string_view key) const {
  const auto row = tables_.sys_msg_tplt.find(key);
  // An unknown key fails instead of showing an empty toast.
  require(row != tables_.sys_msg_tplt.end(), "no find key: {}", key);
  fly_.show(row->second.content);
}

void AddSubTips::show(Node& parent, const std::string& text, Kind kind,
                      std::optional<Vec2> position) {
  constexpr Vec2 kRise{0, 25};
  // The index runs on across parents. After three tips elsewhere, a new parent's first slot is
  // add_sub_tips_bg3.
  const std::string name = fmt::format("add_sub_tips_bg{}", showIdx_);
  Node* kept = parent.childByName(name);
  Node& slot = kept ? *kept : addMoneySlot(parent, name);

  Label& label = slot.findNode<Label>("add_sub_tips");
  // Set on each call, because a reused slot may have shown the other kind before.
  label.setBitmapFont(kind == Kind::gain ? "res/font/lhd_label_yq.fnt"
                                         : "res/font/lhd_label_sq.fnt");
  label.setText(text);

  // A reused slot may still be moving; its old sequence would fade and hide the new text too
  // early.
  slot.stopAllActions();
  slot.setPosition(position.value_or(parent.getMidPos()))
      .setZOrder(localZorder_)
      .setOpacity(Node::kOpaque)
      .show();
  // The last step takes back the rise in no time, once the slot is hidden.
  slot.runAction(act::sequence({act::moveBy(0.25f, kRise, ease::bounceOut), act::delay(0.5f),
                                act::fadeOut(0.25f), act::hide(), act::moveBy(0, -kRise)}));

  // Newer tips lie above older ones until the order wraps from 99 to 0. The slots wrap sooner, so
  // under one parent the eleventh tip takes over the first slot.
  localZorder_ = (localZorder_ + 1) % kMoneyZOrders;
  showIdx_ = (showIdx_ + 1) % kMoneySlots;
}

}  // namespace pemo
