#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/clip_player.h"

namespace pemo {

/// One skeletal animation as a node of its own, with a callback for each kind of event.
class SkelAnimation final : public Node {
 public:
  /// Callbacks for `interrupt` and `dispose` are accepted and never called.
  enum class EventType { start, interrupt, end, complete, dispose, event };
  using Callback = std::function<void(SkelAnimation&, const ClipEvent&)>;

  /// Plays the clip file `fileBaseName` + ".json".
  SkelAnimation(Stage& stage, std::string_view fileBaseName, float loadScale = 1);

  /// Null without a file name. The caller places the animation and adds it to a parent.
  static std::unique_ptr<SkelAnimation> createSkelAni(const Node& parent,
                                                      std::string_view fileBaseName,
                                                      float scale = 1);

  ClipPlayer& getSkelAniInstance() const { return *skeleton_; }

  /// On top of the load scale.
  void setSkelScale(float scale) { skeleton_->setScale(scale); }
  /// Mirrors it left to right. It does not toggle.
  void setSkelScaleX() { skeleton_->setScale({-1, skeleton_->scale().y}); }
  void setSkelScaleY() { skeleton_->setScale({skeleton_->scale().x, -1}); }
  void setSkin(std::string_view name) { skeleton_->setSkin(name); }
  void setTimeScale(float factor) { skeleton_->setTimeScale(factor); }

  void setAnimation(int track, std::string_view name, Loop loop) {
    skeleton_->setAnimation(track, name, loop);
  }
  void addAnimation(int track, std::string_view name, Loop loop, float delay = 0) {
    skeleton_->addAnimation(track, name, loop, delay);
  }
  void setMix(std::string_view from, std::string_view to, float seconds) {
    skeleton_->setMix(from, to, seconds);
  }
  void clearTrack(int track) { skeleton_->clearTrack(track); }
  void clearTracks() { skeleton_->clearTracks(); }

  /// Stops its actions and leaves the scene with the next step.
  void removeSelf();
  /// Replaces the callback of that kind. An empty one changes nothing.
  void addEventCallBack(EventType kind, Callback callback);

 private:
  SkelAnimation(const SkelAnimation& other) : Node(other) {}
  std::unique_ptr<Node> cloneSelf() const override;
  void onCloned() override;

  ClipPlayer* skeleton_ = nullptr;
};

}  // namespace pemo
