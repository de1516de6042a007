#include "tools/drive/driver.h"

#include <thread>

#include "base/error.h"
#include "base/string_ex.h"
#include "engine/input_router.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "tools/drive/watched_http.h"

namespace pemo {
namespace {

/// Collects, in drawing order, the nodes at or below `node` that end the path `names`.
void collect(Node& node, std::span<const std::string> names, std::vector<Node*>& matches) {
  const bool named = node.name() == names.front();
  const bool ends = named && names.size() == 1;
  const auto rest = named && !ends ? names.subspan(1) : names;
  const auto children = node.childList();
  const auto front =
      std::ranges::find_if(children, [](const auto& child) { return child->zOrder() >= 0; });
  for (auto child = children.begin(); child != front; ++child) collect(**child, rest, matches);
  if (ends) matches.push_back(&node);
  for (auto child = front; child != children.end(); ++child) collect(**child, rest, matches);
}

std::optional<std::string> ownText(const Node& node) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget ? widget->shownText() : std::nullopt;
}

/// The first text at or below the node. Blank labels are passed over, but an empty edit box counts.
std::optional<std::string> firstText(const Node& node) {
  auto text = ownText(node);
  if (text && (!text->empty() || dynamic_cast<const EditBox*>(&node))) return text;
  for (const auto& child : node.childList()) {
    if (auto below = child->isVisible() ? firstText(*child) : std::nullopt) return below;
  }
  return std::nullopt;
}

Json describe(const Node& node) {
  Json description = Json::Object{{"name", node.name()}};
  if (const auto text = ownText(node)) description.set("text", *text);
  Json::Array children;
  for (const auto& child : node.childList()) {
    if (child->isVisible()) children.push_back(describe(*child));
  }
  if (!children.empty()) description.set("children", std::move(children));
  return description;
}

Devices devicesOf(const Clock& clock, Host& phone) {
  return {.clock = clock,
          .host = phone,
          .makeAudio = [](const Files& files,
                          Log& log) { return std::make_unique<SilentAudio>(files, log); },
          .makeHttp =
              [](const Clock& time, Log& log) {
                return std::make_unique<WatchedHttp>(makeHttpClient(time, log));
              }};
}

}  // namespace

Driver::Driver(const AppOptions& options, SimulatedClock& clock, ScriptedPhone& phone)
    : clock_(clock), app_(options, devicesOf(clock, phone)) {}

void Driver::frame() {
  pollOutside();
  holdForNetwork();
  clock_.advance(kFrameSeconds);
  if (!app_.hasExited()) app_.frame(kFrameSeconds);
}

void Driver::holdForNetwork() {
  const SystemClock realClock;
  auto& http = static_cast<WatchedHttp&>(*app_.http);
  // Each request has the limit to itself: one that follows a silent one is waited for too.
  while ((app_.isWaitingForNetwork() && heldSeconds_ < holdLimit) ||
         http.isAnyAwaitedLessThan(holdLimit)) {
    const double start = realClock.elapsed();
    app_.pollNetwork();
    pollOutside();
    if (app_.isWaitingForNetwork()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    const double held = realClock.elapsed() - start;
    heldSeconds_ += held;
    http.addWait(held);
  }
  if (!app_.isWaitingForNetwork()) heldSeconds_ = 0;
}

void Driver::step(double seconds) {
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

Node* Driver::find(std::string_view path) const {
  const auto names = StringEx::split(path, "/");
  require(!names.empty(), "the path is empty");
  std::vector<Node*> matches;
  collect(app_.stage.scene(), names, matches);
  const auto shown = std::find_if(matches.rbegin(), matches.rend(), std::mem_fn(&Node::isShown));
  if (shown != matches.rend()) return *shown;
  return matches.empty() ? nullptr : matches.back();
}

bool Driver::isVisible(std::string_view path) const {
  const Node* node = find(path);
  return node && node->isShown();
}

bool Driver::isEnabled(std::string_view path) const {
  const Node* node = find(path);
  const auto* widget = dynamic_cast<const Widget*>(node);
  return widget ? widget->isEnabled() && (widget->isTouchable() || !widget->isButton())
                : node != nullptr;
}

std::string Driver::text(std::string_view path) const {
  const Node* node = find(path);
  require(node != nullptr, "no node {}", path);
  // A blank label stays blank, whatever caption hangs below it.
  if (const auto* label = dynamic_cast<const Label*>(node)) return label->text();
  return firstText(*node).value_or("");
}

Vec2 Driver::centreOf(std::string_view path) const {
  const Node* node = find(path);
  require(node != nullptr, "no node {}", path);
  require(node->isShown(), "{} is hidden", path);
  return node->toWorld(node->getMidPos());
}

void Driver::touch(TouchPhase phase, Vec2 world) {
  finger_ = world;
  app_.stage.input().touch(phase, world);
  frame();
}

Vec2 Driver::reach(std::string_view path) {
  centreOf(path);  // Which fails for a node that is absent or hidden.
  for (Node* above = find(path)->parent(); above; above = above->parent()) {
    auto* view = dynamic_cast<ScrollView*>(above);
    const Vec2 inView = view ? view->toLocal(centreOf(path)) : Vec2{};
    if (!view || view->localBox().contains(inView)) continue;
    const Vec2 middle = view->getMidPos();
    view->jumpToOffset(view->offset() +
                       (view->isVertical() ? middle.y - inView.y : inView.x - middle.x));
    frame();
  }
  return centreOf(path);
}

void Driver::tap(std::string_view path) { tapAt(reach(path)); }

void Driver::tapAt(Vec2 world) {
  touch(TouchPhase::began, world);
  release();
}

void Driver::press(std::string_view path) { touch(TouchPhase::began, reach(path)); }

void Driver::release() { touch(TouchPhase::ended, finger_); }

void Driver::drag(std::string_view path, Vec2 offset) {
  constexpr int kMoves = 10;
  press(path);
  const Vec2 start = finger_;
  for (int move = 1; move <= kMoves; ++move)
    touch(TouchPhase::moved, start + offset * move / kMoves);
  release();
}

void Driver::type(std::string_view path, std::string_view text) {
  tap(path);
  app_.handle(input::KeyDown{input::Key::end});
  app_.handle(input::Text{std::string(text)});
  frame();
}

void Driver::key(input::Key key) {
  app_.handle(input::KeyDown{key});
  frame();
}

void Driver::host(std::string_view callback, std::vector<std::string> arguments) {
  require(app_.hostCallbacks.call(callback, std::move(arguments)), "no callback {}", callback);
}

Json Driver::tree() const { return describe(app_.stage.scene()); }

void Driver::shot(const std::filesystem::path& file) {
  require(app_.stage.captureScreen(file), "cannot write {}", file.string());
}

}  // namespace pemo
