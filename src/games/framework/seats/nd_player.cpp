/*
 * Drives one seat's head on a layout node that it does not own. Data flows from the bound player
 * into the texts and photo through `flush`, which must be called again after the player changes.
 * Score and countdown run as actions on their nodes, and each start first stops the previous run.
 * Several parts of the layout are optional, and the code that shows or hides them passes over
 * missing ones.
 */
#include "games/framework/seats/nd_player.h"

#include <cmath>

#include "base/error.h"
#include "base/num_ex.h"
#include "engine/widgets/label.h"
#include "engine/widgets/radial_progress.h"
#include "games/framework/da_player_base.h"
#include "rules/game_def.h"
#include "services/config/settings.h"
#include "ui/common_func.h"
#include "ui/context.h"

namespace pemo {
namespace {

constexpr int kScoreZ = 10000;
constexpr Vec2 kScoreRise{0, 45};
constexpr float kHurryPercent = 20;

Action runDown(RadialProgress& ring, float seconds, float from, float to) {
  return act::tween(seconds,
                    [=, &ring](float progress) { ring.setPercent(std::lerp(from, to, progress)); });
}

}  // namespace

NDPlayer::NDPlayer(Context& context, Node& root) : context_(context), root_(root) {
  BindUIToObject(root);
  AutoRegBtnEvent("NDPlayer");
  // The layout's sprite only supplies the picture; the ring drawn from it is a separate child of
  // the root.
  if (auto* picture = optionalNode<Sprite>("Sprite_Timer")) {
    picture->hide();
    ring_ = &root.add<RadialProgress>(picture->picture()).setReversed(true);
  }
  // Remembered because the score animation moves the text away from here.
  if (Node* score = optionalNode("Text_Score")) scoreStart_ = score->setZOrder(kScoreZ).position();
  setShown("Text_RoleID", false);
  reset();
  setReadyVisible(false);
}

void NDPlayer::bindData(DAPlayerBase& player) {
  // `typeid` gives the dynamic type, so a plain `DAPlayerBase` is refused while a derived one
  // passes.
  require(typeid(player) != typeid(DAPlayerBase), "a head shows only the game's own DAPlayer");
  player_ = player;
  flush();
}

void NDPlayer::flush() const {
  // The reference is weak: an unbound head, or one whose player has been freed, keeps its old
  // texts.
  if (!player_) return;
  setText("Text_Name", player_->getName());
  setText("Text_Money", NumEx::toOmit(player_->getMoney()));
  node<Sprite>("Image_Photo")
      .setPicture(CommonFunc::headPicture(context_.stage, std::to_string(player_->getHeadPhoto())));
  // The role id is shown only in debug mode; the constructor hid it.
  if (auto* id = optionalNode<Label>("Text_RoleID"); id && context_.settings.flags.GAME_DEBUG) {
    id->setText(std::to_string(player_->getRoleID())).show();
  }
}

void NDPlayer::reset() const {
  setShown("Text_Score", false);
  setShown("Image_BankerTag", false);
}

void NDPlayer::setReadyVisible(bool visible) const { setShown("COM_Ready", visible); }

void NDPlayer::playBankerAni() const {
  // Starts large and transparent, then drops in to 0.8, bounces to 1.2 and settles at 1.
  Node& mark = node("Image_BankerTag").show().setScale(3.5f).setOpacity(0);
  mark.stopAllActions();
  mark.runAction(act::sequence({act::spawn({act::fadeIn(0.3f), act::scaleTo(0.3f, 0.8f)}),
                                act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)}));
}

Label& NDPlayer::playScoreUpAni(std::int64_t score, std::function<void()> onEnd) const {
  auto& text = node<Label>("Text_Score");
  text.stopAllActions();
  // A negative number brings its own sign, so only gains need one: 50 gives "+50", and 0 stays
  // "0".
  text.setBitmapFont(GameDef::getFontPathByScore(score))
      .setText(fmt::format("{}{}", score > 0 ? "+" : "", score));
  // The rise is relative, so without this reset each score would start 45 higher than the last.
  text.setPosition(scoreStart_).setOpacity(0).setScale(0.65f).show();
  text.runAction(act::sequence(
      {act::spawn({act::moveBy(0.4f, kScoreRise), act::fadeIn(0.4f), act::scaleTo(0.4f, 1)}),
       act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call(std::move(onEnd))}));
  return text;
}

void NDPlayer::startCountDown(float seconds, std::function<void()> onTimeUp) const {
  // Also drops the previous countdown together with its `onTimeUp`, and fails if the layout has no
  // ring.
  stopCountDown();
  ring_->setPercent(100);
  // For 10 seconds, the ring runs from 100 to 20 in 8 seconds, then to 0 in 2 seconds with 10
  // blinks.
  const float hurry = seconds * kHurryPercent / 100;
  // At least one blink, since 0.4 seconds would round to 0.
  const int blinks = std::max(1, static_cast<int>(std::lround(seconds)));
  ring_->setOpacity(Node::kOpaque)
      .runAction(act::sequence(
          {runDown(*ring_, seconds - hurry, 100, kHurryPercent),
           act::spawn({runDown(*ring_, hurry, kHurryPercent, 0), act::blink(hurry, blinks)}),
           act::call(std::move(onTimeUp))}));
}

void NDPlayer::stopCountDown() const {
  ring().stopAllActions();
  ring_->setPercent(0);
  // A blink stopped halfway may have left the ring hidden.
  ring_->show();
}

RadialProgress& NDPlayer::ring() const {
  require(ring_ != nullptr, "no find node:Sprite_Timer");
  return *ring_;
}

void NDPlayer::setShown(std::string_view name, bool shown) const {
  if (Node* found = optionalNode(name)) found->setVisible(shown);
}

}  // namespace pemo
