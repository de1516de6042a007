/*
 * Puts a look on a node and restores the node's own values once a look leaves them out. `wear`
 * writes to the node and records what it displaces; `between` only computes a blend, which must be
 * worn to show.
 */
#include "engine/clips/puppet.h"

#include <cmath>

#include "engine/widgets/sprite.h"

namespace pemo {
namespace {

/// The value that a property is to have. `own` keeps `current` for as long as one is `wanted`.
template <class T>
T replaced(T current, const std::optional<T>& wanted, std::optional<T>& own) {
  // When a replacement ends, the held value goes back and is cleared, so the next one holds a
  // fresh value.
  if (!wanted) return std::exchange(own, std::nullopt).value_or(current);
  if (!own) own = current;
  return *wanted;
}

template <class T>
std::optional<T> mixed(const std::optional<T>& from, const std::optional<T>& to, T own,
                       float progress) {
  // A side that is not given counts as the node's own value, so a look can fade into or out of a
  // replacement.
  if (!from && !to) return std::nullopt;
  return mix(from.value_or(own), to.value_or(own), progress);
}

}  // namespace

Puppet::Puppet(Node& node, Pose::Layer layer)
    : node_(node), layer_(layer), restsHidden_(!node.isVisible()) {}

void Puppet::wear(const Look& look) {
  Node& node = *node_;
  Pose pose = look.pose;
  pose.offset = offsetOf(look);
  node.setPose(layer_, pose);
  const float opacity = replaced(static_cast<float>(node.opacity()), look.opacity, ownOpacity_);
  node.setOpacity(static_cast<int>(std::lround(opacity)));
  node.setTint(replaced(node.tint(), look.tint, ownTint_));
  node.setVisible(replaced(node.isVisible(), look.visible, ownVisible_));
  // Only a change of address asks for a `Sprite`, so looks without a picture also suit other
  // nodes.
  if (look.picture != wornPicture_) wearPicture(look.picture);
}

Look Puppet::between(const Look& from, const Look& to, float progress) const {
  const float ownOpacity = ownOpacity_.value_or(static_cast<float>(node_->opacity()));
  // The rotation takes the shorter way round: from 350 to 10 the remainder is -20, so it runs from
  // -10 through 0 to 10.
  return {
      .pose = {mix(offsetOf(from), offsetOf(to), progress),
               mix(from.pose.scale, to.pose.scale, progress),
               to.pose.rotation +
                   std::remainder(from.pose.rotation - to.pose.rotation, 360.0f) * (1 - progress),
               mix(from.pose.fade, to.pose.fade, progress)},
      .opacity = mixed(from.opacity, to.opacity, ownOpacity, progress),
      .tint = mixed(from.tint, to.tint, ownTint_.value_or(node_->tint()), progress),
      .visible = to.visible,
      .picture = to.picture};
}

Vec2 Puppet::offsetOf(const Look& look) const {
  // With the node at x 100, a look with x 130 and offset 5 yields 35.
  const Vec2 own = node_->position();
  return look.pose.offset + Vec2{look.x.value_or(own.x), look.y.value_or(own.y)} - own;
}

void Puppet::wearPicture(const std::string* picture) {
  auto& sprite = node_->as<Sprite>();
  if (!wornPicture_) ownPicture_ = sprite.picturePath();
  wornPicture_ = picture;
  sprite.setPicture(picture ? *picture : ownPicture_);
}

}  // namespace pemo
