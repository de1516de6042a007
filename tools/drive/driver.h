#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "platform/scripted_phone.h"
#include "platform/silent_audio.h"

namespace pemo {

/// Runs the app without a window, on simulated time and real sockets, and plays the player. A path
/// is node names joined by "/", each searched below the one before. Whatever cannot be done throws.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// `clock` and `phone` outlive the driver, so that an app can be started again on them.
  Driver(const AppOptions& options, SimulatedClock& clock, ScriptedPhone& phone);

  App& app() { return app_; }
  SilentAudio& audio() { return static_cast<SilentAudio&>(*app_.audioDevice); }

  /// Runs before each frame and while time holds. Tests poll their sandbox here.
  std::function<void()> pollOutside = [] {};
  /// The real seconds for which time holds, at most, while a connect or a web request is in flight.
  double holdLimit = 5;

  void frame();
  void step(double seconds);

  /// The topmost visible match, else the topmost hidden one, else null.
  Node* find(std::string_view path) const;
  bool isVisible(std::string_view path) const;
  bool isEnabled(std::string_view path) const;
  /// What the node shows, or else the first visible text below it.
  std::string text(std::string_view path) const;

  // Gestures go through real touch dispatch at the node's centre, so a covered button is not
  // pressed. A node that a scroll view holds out of sight is first scrolled into it, as a player
  // would. Each takes a few frames.
  void tap(std::string_view path);
  void tapAt(Vec2 world);
  void press(std::string_view path);
  void release();
  void drag(std::string_view path, Vec2 offset);
  /// Taps, then types.
  void type(std::string_view path, std::string_view text);
  void key(input::Key key);
  void host(std::string_view callback, std::vector<std::string> arguments = {});

  Json tree() const;
  void shot(const std::filesystem::path& file);

 private:
  Vec2 centreOf(std::string_view path) const;
  /// The centre of a node, once every scroll view around it shows that centre.
  Vec2 reach(std::string_view path);
  void touch(TouchPhase phase, Vec2 world);
  void holdForNetwork();

  SimulatedClock& clock_;
  App app_;
  Vec2 finger_;
  double heldSeconds_ = 0;
};

}  // namespace pemo
