#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

struct SDL_Window;
union SDL_Event;

namespace pemo {

class Canvas;

struct WindowOptions {
  std::string title;
  Size size{1334, 750};
  /// Needs no display, and starts OpenGL only if something is drawn.
  bool hidden = false;
};

/// The desktop window. The app sees its frame, which is the window's own pixels except while the
/// window is upright.
class Window final : public TextInputHost {
 public:
  /// Throws an `Error` of one line when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// What has happened since the last call.
  std::vector<InputEvent> pollEvents();
  /// The same, but sleeps until something happens or `timeout` has passed.
  std::vector<InputEvent> waitEvents(std::chrono::milliseconds timeout);
  bool isMinimised() const { return minimised_; }

  Size frameSize() const;
  /// Asks for a frame of this size. `input::Resized` follows.
  void resize(Size frame);

  /// Turns the window as a player turns the phone for a portrait game: its sides swap, and the
  /// frame, which stays landscape, shows turned a quarter clockwise.
  void setUpright(bool upright);
  bool isUpright() const { return landscapeSize_.has_value(); }
  /// From the frame's pixels to the canvas's.
  Affine frameToCanvas() const;
  Size canvasSize() const;
  Canvas& canvas();

  void startTextInput(Rect caret) override;
  void stopTextInput() override;
  std::string clipboardText() const override;
  void setClipboardText(const std::string& text) override;

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(bool hidden);
    Video(const Video&) = delete;
    ~Video();
  };

  std::optional<InputEvent> translate(const SDL_Event& event);
  std::optional<InputEvent> translateKey(const SDL_Event& event) const;
  std::optional<InputEvent> setMinimised(bool minimised);
  /// In the desktop's units, of which a high-density display has fewer than pixels.
  Size desktopSize() const;
  void place(Size wanted);
  Affine desktopToFrame() const;

  bool hidden_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Canvas> canvas_;
  std::optional<Size> landscapeSize_;  ///< To go back to, while upright.
  Size reportedFrame_;
  bool minimised_ = false;
};

}  // namespace pemo
