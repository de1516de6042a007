/*
 * Runs the SDL window and translates between SDL's world and the app's. Positions pass from
 * desktop units to canvas pixels and on to the frame, which is turned while the window is upright;
 * the stored landscape size is what marks that state. Polling drains SDL's queue through translate
 * and adds a resize when the frame differs from the one last reported. The video system is
 * declared before the window, and the window before the canvas, so that they are destroyed in the
 * opposite order.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include "base/error.h"
#include "platform/canvas.h"

/// For LeakSanitizer: D-Bus, which SDL starts for input methods, keeps a table to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace pemo {
namespace {

constexpr int kShortestSide = 320;
/// Leaves room for the title bar.
constexpr float kGreatestShareOfDesktop = 0.94f;

constexpr std::pair<SDL_Keycode, input::Key> kKeys[] = {
    {SDLK_ESCAPE, input::Key::back},  {SDLK_AC_BACK, input::Key::back},
    {SDLK_RETURN, input::Key::enter}, {SDLK_KP_ENTER, input::Key::enter},
    {SDLK_TAB, input::Key::tab},      {SDLK_BACKSPACE, input::Key::backspace},
    {SDLK_DELETE, input::Key::del},   {SDLK_LEFT, input::Key::left},
    {SDLK_RIGHT, input::Key::right},  {SDLK_UP, input::Key::up},
    {SDLK_DOWN, input::Key::down},    {SDLK_HOME, input::Key::home},
    {SDLK_END, input::Key::end},
};

int whole(float length) { return static_cast<int>(std::lround(length)); }
Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
Size turned(Size size) { return {size.height, size.width}; }

Size measure(SDL_Window* window, void (*get)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  get(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

/// Copies and frees a string of SDL's.
std::string takeText(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

}  // namespace

Window::Video::Video(bool hidden) {
  // With SDL's handlers in place, an interrupt or termination signal arrives as a quit event; a
  // hidden window leaves such signals to their usual effect. The hints come before the video
  // system starts, since the choice of driver is made there.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (hidden) {
    // Override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself SDL would fall back on a window that nobody can see.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // At normal priority a driver named in the environment still wins. SDL tries the listed ones
    // from left to right.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display to open a window on ({})",
          SDL_GetError());
}

// Does not run if the constructor threw, so it ends only a start that succeeded. As a member of
// Window, it also runs when creating the window fails.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : hidden_(options.hidden),
      video_(hidden_),
      window_(
          SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           whole(options.size.width), whole(options.size.height),
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                               (hidden_ ? 0 : SDL_WINDOW_OPENGL)),
          SDL_DestroyWindow) {
#ifdef __GLIBC__
  // Pictures come and go in blocks of megabytes. Left to itself, the allocator soon keeps them all.
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  require(window_ != nullptr, "cannot open a window: {}", SDL_GetError());
  if (!hidden_) {
    canvas();
    SDL_SetWindowMinimumSize(window_.get(), kShortestSide, kShortestSide);
    // The window is still hidden here, so it first appears at its final size and place.
    place(options.size);
    SDL_ShowWindow(window_.get());
  }
  // On a desktop SDL starts with text input switched on.
  stopTextInput();
  reportedFrame_ = frameSize();
}

Window::~Window() = default;

Canvas& Window::canvas() {
  // A visible window gets its canvas in the constructor, a hidden one at the first call.
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*window_, !hidden_);
  return *canvas_;
}

Size Window::desktopSize() const { return measure(window_.get(), SDL_GetWindowSize); }
Size Window::canvasSize() const { return measure(window_.get(), SDL_GetWindowSizeInPixels); }
Size Window::frameSize() const { return isUpright() ? turned(canvasSize()) : canvasSize(); }

Affine Window::frameToCanvas() const {
  // Maps a frame point (x, y) to (width - y, x). On a canvas of 750 by 1334, the frame's top left
  // corner goes to (750, 0), the top right, and its bottom right corner (1334, 750) to (0, 1334).
  return isUpright() ? Affine{0, 1, -1, 0, canvasSize().width, 0} : Affine{};
}

Affine Window::desktopToFrame() const {
  const float density = canvasSize().width / desktopSize().width;
  // The right-hand factor applies first: desktop units become canvas pixels, then the turn is
  // undone. The density is taken from the widths and used for both axes.
  return frameToCanvas().inverse() * Affine{.a = density, .d = density};
}

void Window::resize(Size frame) { place(isUpright() ? turned(frame) : frame); }

void Window::setUpright(bool upright) {
  if (upright == isUpright()) return;
  // The frame keeps its size through this: 1334 by 750 becomes a window of 750 by 1334, which
  // frameSize turns back. Leaving upright restores the remembered size, whatever was done to the
  // window meanwhile.
  if (upright) {
    landscapeSize_ = desktopSize();
    place(turned(*landscapeSize_));
  } else {
    place(*std::exchange(landscapeSize_, std::nullopt));
  }
}

void Window::place(Size wanted) {
  SDL_Window* window = window_.get();
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect desktop{};
  if (hidden_ || SDL_GetDisplayUsableBounds(display, &desktop) != 0) {
    return SDL_SetWindowSize(window, whole(wanted.width), whole(wanted.height));
  }
  // A size that fits is kept. Otherwise, with 1920 by 1040 usable, a window of 750 by 1334 has
  // room for 0.78 of itself; times 0.94 that is a scale of 0.733, or 550 by 978.
  const float room = std::min(desktop.w / wanted.width, desktop.h / wanted.height);
  const float scale = room >= 1 ? 1 : room * kGreatestShareOfDesktop;
  // A maximised window would not take the new size.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window);
  SDL_SetWindowSize(window, whole(wanted.width * scale), whole(wanted.height * scale));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

std::vector<InputEvent> Window::pollEvents() {
  // Resizes are found by comparing frames after the queue is empty, so a batch holds at most one,
  // however many steps the window went through.
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = translate(event)) events.push_back(std::move(*translated));
  }
  // First, because the places in the other events are those of the new frame.
  if (const Size frame = frameSize(); frame != std::exchange(reportedFrame_, frame)) {
    events.insert(events.begin(), input::Resized{frame});
  }
  return events;
}

std::vector<InputEvent> Window::waitEvents(std::chrono::milliseconds timeout) {
  // Given no event to fill, SDL leaves the one that ended the wait in the queue, where pollEvents
  // finds it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
  return pollEvents();
}

// SDL reports the first finger on a touch screen as the left mouse button.
std::optional<InputEvent> Window::translate(const SDL_Event& event) {
  const auto at = [this](int x, int y) { return desktopToFrame()(point(x, y)); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return input::PointerDown{at(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return input::PointerUp{at(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is held, so hovering gives no events.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      return input::PointerMove{at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return input::Wheel{at(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
      return translateKey(event);
    case SDL_TEXTINPUT:
      return input::Text{event.text.text};
    case SDL_TEXTEDITING:
      return input::Composition{event.edit.text, event.edit.start};
    case SDL_TEXTEDITING_EXT:
      // SDL hands over ownership of this longer text, unlike that of the plain editing event, so
      // it has to be freed.
      return input::Composition{takeText(event.editExt.text), event.editExt.start};
    case SDL_WINDOWEVENT:
      // Each window event rereads the flag, and setMinimised passes on changes only.
      return setMinimised(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED);
    case SDL_QUIT:
      return input::Quit{};
  }
  return std::nullopt;
}

std::optional<InputEvent> Window::translateKey(const SDL_Event& event) const {
  const SDL_Keysym pressed = event.key.keysym;
  if ((pressed.sym == SDLK_v && (pressed.mod & (KMOD_CTRL | KMOD_GUI))) ||
      (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT))) {
    return input::Paste{clipboardText()};
  }
  // Keys that are not in the table give nothing here; typed characters come as text events.
  for (const auto& [code, key] : kKeys) {
    // A held back key would close one screen after another.
    if (code == pressed.sym && !(event.key.repeat && key == input::Key::back)) {
      return input::KeyDown{key};
    }
  }
  return std::nullopt;
}

std::optional<InputEvent> Window::setMinimised(bool minimised) {
  if (minimised == std::exchange(minimised_, minimised)) return std::nullopt;
  return minimised ? InputEvent(input::Minimised{}) : input::Restored{};
}

void Window::startTextInput(Rect caret) {
  // The caret comes in frame pixels, but SDL wants the window's desktop units, so the mapping used
  // for the pointer is inverted.
  const Rect box = desktopToFrame().inverse().bounds(caret);
  const SDL_Rect area{whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
  SDL_SetTextInputRect(&area);
  // Repeated calls move the rectangle without starting the input again.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::stopTextInput() { SDL_StopTextInput(); }
std::string Window::clipboardText() const { return takeText(SDL_GetClipboardText()); }
void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace pemo
