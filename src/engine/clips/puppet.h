#pragma once

#include <optional>
#include <string>

#include "engine/clips/keyframes.h"

namespace pemo {

/// Puts looks on a node, and gives it back its own values where a look stops replacing them.
class Puppet {
 public:
  Puppet(Node& node, Pose::Layer layer);

  /// Null once the node has been removed.
  Node* node() const { return node_.get(); }
  /// Whether the node was hidden when it became a puppet.
  bool restsHidden() const { return restsHidden_; }
  /// Goes on with a clone of the node.
  void moveTo(Node* clone) { node_ = clone; }

  void wear(const Look& look);
  /// The look that lies the share `progress` of the way between two others.
  Look between(const Look& from, const Look& to, float progress) const;

 private:
  Vec2 offsetOf(const Look& look) const;
  void wearPicture(const std::string* picture);

  Weak<Node> node_;
  Pose::Layer layer_;
  bool restsHidden_;

  // The node's own values, held while a look replaces them.
  std::optional<float> ownOpacity_;
  std::optional<Color> ownTint_;
  std::optional<bool> ownVisible_;
  std::string ownPicture_;
  const std::string* wornPicture_ = nullptr;
};

}  // namespace pemo
