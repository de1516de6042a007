#pragma once

#include <functional>
#include <string_view>

#include "engine/touch_dispatcher.h"
#include "platform/input.h"

namespace pemo {

class EditBox;

/// Brings touches, the wheel, keys and text to the nodes, and keeps the text focus. Nothing that a
/// handler throws gets out of it.
class InputRouter {
 public:
  explicit InputRouter(Stage& stage) : stage_(stage), touches_(stage) {}

  /// Acts on an event of the window; a new size goes to the stage. `Quit` is left to the caller.
  void handle(const InputEvent& event);

  /// A touch that begins outside the edit box in focus ends its editing first.
  void touch(TouchPhase phase, Vec2 world);
  void cancelTouch() { touches_.cancel(); }
  /// The node that would keep a touch here from those below it, or null.
  Node* swallowerAt(Vec2 world) const;
  /// The nodes that would follow a touch here, topmost first.
  std::vector<Node*> claimantsAt(Vec2 world) const { return touches_.claimantsAt(world); }
  /// Turns the wheel over a point; positive notches go towards the end of a list.
  void wheel(Vec2 world, float notches);

  void key(input::Key key);
  void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

  /// Types or pastes into the edit box in focus.
  void typeText(std::string_view text);
  void compose(const input::Composition& composition);

  EditBox* focus() const;
  /// Ends the editing of the box in focus and begins that of `box`, which may be null.
  void setFocus(EditBox* box);
  /// The window that is asked for text. It must outlive its use here; null takes it away.
  void setTextInputHost(TextInputHost* host) { host_ = host; }
  /// Tells the input method where the caret is, in the world.
  void placeCaret(Rect world) const;

 private:
  void edit(const std::function<void(EditBox&)>& change);
  void focusNext();

  Stage& stage_;
  TouchDispatcher touches_;
  Weak<Node> focus_;
  TextInputHost* host_ = nullptr;
  std::function<void()> backHandler_;
};

}  // namespace pemo
