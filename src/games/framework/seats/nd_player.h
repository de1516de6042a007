#pragma once

#include <cstdint>
#include <functional>

#include "games/framework/bound_layout.h"

namespace pemo {

class RadialProgress;
class DAPlayerBase;
class Label;
struct Context;

/// One seat's head, laid over a node of the seat layout: name, coins and photo, the banker and
/// ready marks, a countdown and a floating score.
class NDPlayer final : public BoundLayout {
 public:
  NDPlayer(Context& context, Node& root);

  Node& getRoot() const { return root_; }
  void show() const { root_.show(); }
  void hide() const { root_.hide(); }
  Vec2 getPos() const { return root_.position(); }
  Node& findNode(std::string_view name) const { return root_.findNode(name); }

  /// The player must be of the game's own class.
  void bindData(DAPlayerBase& player);
  /// The texts stay until the next bind.
  void unbind() { player_ = {}; }
  const DAPlayerBase* player() const { return player_.get(); }
  void flush() const;

  /// Hides the score and the banker mark.
  void reset() const;
  void setReadyVisible(bool visible) const;
  void doBanker() const { node("Image_BankerTag").show(); }
  void playBankerAni() const;
  /// The score stays up until the next `reset`.
  Label& playScoreUpAni(std::int64_t score, std::function<void()> onEnd = {}) const;

  /// The ring blinks during the last fifth. `onTimeUp` runs when it is empty, unless it is stopped.
  void startCountDown(float seconds, std::function<void()> onTimeUp = {}) const;
  void stopCountDown() const;
  RadialProgress& ring() const;

 private:
  void setShown(std::string_view name, bool shown) const;

  Context& context_;
  Node& root_;
  Weak<DAPlayerBase> player_;
  RadialProgress* ring_ = nullptr;
  Vec2 scoreStart_;
};

}  // namespace pemo
