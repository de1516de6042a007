/*
 * Attaches decorative effects to nodes that are already on screen: particles, a light that sweeps
 * over a sprite, and skeletal clips. The max-bet and round-win effects share one helper that looks
 * for a player kept under the parent by name, so a later call can replay it instead of loading the
 * clip again. The other functions add new nodes with each call and return them to the caller.
 */
#include "base/error.h"
#include "base/random_source.h"
#include "engine/clips/clip_player.h"
#include "engine/particles.h"
#include "engine/stage.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/stencil_clip.h"
#include "services/audio/audio_mgr.h"
#include "ui/animation/ani.h"

namespace pemo::Ani {
namespace {

/// A one-shot skeletal effect that its parent keeps, under the name of its file.
struct KeptEffect {
  // Serves both as the clip's path without ".json" and as the name under which the parent finds
  // the node again.
  std::string_view file;
  Callback callback;
  // Left empty, the node stays at the parent's middle, where createSkelAni puts it.
  std::optional<Vec2> position;
  float scale;
  int z;
  bool autoRemove;
};

// A node that is still kept replays with the callback, position, scale and z order it was created
// with; the values of the later call are not read.
void play(Node& parent, KeptEffect effect) {
  Node* node = parent.childByName(effect.file);
  if (!node) {
    node = &createSkelAni(parent, effect.file, effect.scale);
    node->setName(effect.file).setZOrder(effect.z);
    if (effect.position) node->setPosition(*effect.position);
    // Registered only on creation, so a replay does not add a second listener and call back twice.
    node->as<ClipPlayer>().on(ClipEvent::Kind::complete, [node, effect](const ClipEvent&) {
      if (effect.callback) effect.callback();
      node->hide();
      // After this the next call finds no node by that name and builds a new one.
      if (effect.autoRemove) node->removeFromParent();
    });
  }
  // A kept node was hidden when it last completed, so it has to be shown again before it plays.
  node->show().as<ClipPlayer>().play("animation");
}

}  // namespace

Widget& playBtnSelectParticle(Node& uiBg, std::string_view particleType) {
  constexpr int kLightZ = 100;
  const std::string_view file = particleType == "fire" ? "res/effect/particle_btn_fire.plist"
                                                       : "res/effect/particle_btn_light.plist";
  // One holder for both lights lets the caller remove or hide them together.
  auto& holder = uiBg.add<Widget>();
  for (const float side : {1.0f, -1.0f}) {
    // x and y are -1 or 1. A side of -1 mirrors the point through the centre, so the two lights
    // start at opposite corners and stay opposite all the way round.
    const auto corner = [size = uiBg.size(), side](float x, float y) {
      return size.centre() + size.at({x * 0.5f, y * 0.46f}) * side;
    };
    Node& light = holder.add<Particles>(file).setPosition(corner(-1, 1)).setZOrder(kLightZ);
    // A lap takes 1 + 0.3 + 1 + 0.3 = 2.6 seconds and ends at the starting corner, so the repeat
    // shows no jump.
    light.runAction(act::repeatForever(
        act::sequence({act::moveTo(1, corner(1, 1)), act::moveTo(0.3f, corner(1, -1)),
                       act::moveTo(1, corner(-1, -1)), act::moveTo(0.3f, corner(-1, 1))})));
  }
  return holder;
}

// The light runs in a clipper added beside the sprite, which is why the sprite needs a parent.
// `speed` is the length of one sweep in seconds, and a count of -1 repeats it forever.
Node& playReflectLightAni(Sprite& ui_sprite, std::string_view mask_pic, int count, float speed) {
  constexpr float kLongestPause = 3;
  require(ui_sprite.isAlive() && ui_sprite.parent(), "the sprite has no parent");
  auto& clipper = ui_sprite.parent()->add<StencilClip>(ui_sprite.picture());
  // The placement is copied once; if the sprite moves later, the clipper does not follow.
  clipper.setInsets(ui_sprite.insets())
      .setFlippedX(ui_sprite.isFlippedX())
      .setFlippedY(ui_sprite.isFlippedY())
      .setSize(ui_sprite.size())
      .setAnchor(ui_sprite.anchor())
      .setPosition(ui_sprite.position())
      .setScale(ui_sprite.scale())
      .setRotation(ui_sprite.rotation())
      .setZOrder(ui_sprite.zOrder());

  // The light is anchored at its right edge, so it starts just outside the left side. Over a
  // sprite 100 wide that edge travels from 0 to 200, which carries a light of up to 100 fully
  // across. The pause is drawn once per call, so all rounds of one sprite wait equally long.
  const Action sweep =
      act::sequence({act::place({}), act::moveBy(speed, {2 * ui_sprite.size().width, 0}),
                     act::delay(ui_sprite.stage().effectsRandom().real(0, kLongestPause))});
  clipper.add<Sprite>(mask_pic).setAnchor({1, 0}).runAction(
      count == -1 ? act::repeatForever(sweep) : act::repeat(sweep, count));
  return clipper;
}

Particles& addParticle(Node& node, std::string_view plist) {
  constexpr int kParticleZ = 10;
  auto& particles = node.add<Particles>(std::string(plist) + ".plist");
  particles.setPosition(node.getMidPos()).setZOrder(kParticleZ);
  return particles;
}

// Builds and places the player but starts nothing; the caller chooses the animation to play.
ClipPlayer& createSkelAni(Node& parent, std::string_view strAniPath, float scale,
                          Callback callback) {
  auto& player = parent.add<ClipPlayer>(std::string(strAniPath) + ".json");
  player.setPosition(parent.getMidPos()).setAnchor(kCentre).setScale(scale);
  if (callback) player.on(ClipEvent::Kind::complete, [callback](const ClipEvent&) { callback(); });
  return player;
}

void playMaxBetAni(AudioMgr& audio, Node& parent, Callback callback, std::optional<Vec2> pos,
                   float scale, int zorder, bool bsound, bool bAutoRemove) {
  play(parent, {"res/common/bw_vfx_e", std::move(callback), pos, scale, zorder, bAutoRemove});
  // Sounds on each call, whether the node is new or replayed.
  if (bsound) audio.playEffect("res/sound/max_bet.mp3");
}

void playRoundWinAni(Node& parent, Callback callback, std::optional<Vec2> pos, float scale,
                     int zorder, bool bAutoRemove) {
  play(parent, {"res/common/win_coin", std::move(callback), pos, scale, zorder, bAutoRemove});
}

}  // namespace pemo::Ani
