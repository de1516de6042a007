#pragma once

#include <string>
#include <variant>

#include "base/geometry.h"

namespace pemo {

/// What a window reports. Places are in the frame's pixels, from its top left.
namespace input {

struct PointerDown {
  Vec2 position;
};
/// Only while the pointer is down.
struct PointerMove {
  Vec2 position;
};
struct PointerUp {
  Vec2 position;
};
/// In notches; y is positive away from the player.
struct Wheel {
  Vec2 position;
  Vec2 delta;
};

enum class Key { back, enter, tab, backspace, del, left, right, up, down, home, end };
struct KeyDown {
  Key key = Key::back;
};

/// Text that was typed, or committed by the input method.
struct Text {
  std::string text;
};
/// What the input method is still composing; empty when it is done. `caret` counts characters.
struct Composition {
  std::string text;
  int caret = 0;
};
struct Paste {
  std::string text;
};

struct Resized {
  Size framePixels;
};
struct Minimised {};
struct Restored {};
struct Quit {};

}  // namespace input

using InputEvent =
    std::variant<input::PointerDown, input::PointerMove, input::PointerUp, input::Wheel,
                 input::KeyDown, input::Text, input::Composition, input::Paste, input::Resized,
                 input::Minimised, input::Restored, input::Quit>;

/// What an edit box needs of the window.
class TextInputHost {
 public:
  virtual ~TextInputHost() = default;

  /// Starts taking text, or moves the input method's list. `caret` is in the frame's pixels, and
  /// its x and y are its top left corner.
  virtual void startTextInput(Rect caret) = 0;
  virtual void stopTextInput() = 0;
  virtual std::string clipboardText() const = 0;
  virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace pemo
