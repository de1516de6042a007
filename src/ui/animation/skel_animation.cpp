/*
 * Makes a clip player usable as an ordinary node that can be cloned. The player is a grandchild,
 * below an inner node that holds the load scale, and `skeleton_` points to it without owning it.
 * Callbacks are turned into listeners on the player that also receive this node.
 */
#include "ui/animation/skel_animation.h"

namespace pemo {
namespace {

using EventType = SkelAnimation::EventType;

constexpr std::string_view kSkeletonName = "skeleton";
constexpr std::pair<EventType, ClipEvent::Kind> kSubscribed[] = {
    {EventType::start, ClipEvent::Kind::start},
    {EventType::end, ClipEvent::Kind::end},
    {EventType::complete, ClipEvent::Kind::complete},
    {EventType::event, ClipEvent::Kind::frame}};

}  // namespace

SkelAnimation::SkelAnimation(Stage& stage, std::string_view fileBaseName, float loadScale)
    : Node(stage) {
  // The load scale has a node of its own because setSkelScale overwrites the player's scale; this
  // way the two multiply.
  Node& scaled = add().setScale(loadScale);
  skeleton_ = &scaled.add<ClipPlayer>(std::string(fileBaseName) + ".json");
  // onCloned finds the player by this name.
  skeleton_->setName(kSkeletonName).setAnchor(kCentre);
}

std::unique_ptr<SkelAnimation> SkelAnimation::createSkelAni(const Node& parent,
                                                            std::string_view fileBaseName,
                                                            float scale) {
  return fileBaseName.empty() ? nullptr : parent.make<SkelAnimation>(fileBaseName, scale);
}

std::unique_ptr<Node> SkelAnimation::cloneSelf() const {
  // The copy constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Node>(new SkelAnimation(*this));
}

// The copy constructor leaves the pointer null, so the copy has to look up its own player before
// any other method uses it.
void SkelAnimation::onCloned() { skeleton_ = &findNode<ClipPlayer>(kSkeletonName); }

void SkelAnimation::removeSelf() {
  // Has to come first, as it would otherwise cancel the removal started below.
  stopAllActions();
  runAction(act::removeSelf());
}

void SkelAnimation::addEventCallBack(EventType kind, Callback callback) {
  if (!callback) return;
  for (const auto& [type, clipKind] : kSubscribed) {
    if (type != kind) continue;
    skeleton_->on(clipKind, [this, callback](const ClipEvent& event) { callback(*this, event); });
  }
}

}  // namespace pemo
