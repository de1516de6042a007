#include "tests/stress/stress.h"

#include <cstdlib>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "base/num_ex.h"
#include "engine/input_router.h"
#include "engine/render/renderer.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/widget.h"
#include "games/game_mgr.h"
#include "services/network/net_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/rooms.h"
#include "ui/boxes/boxes.h"
#include "ui/busy_overlay.h"
#include "ui/game_notice_mgr.h"
#include "ui/scene_order.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/screens.h"

namespace pemo {
namespace {

constexpr std::string_view kLoginLayer = "layer_login_main";
constexpr std::string_view kHallLayer = "layer_hall_main";

std::optional<std::int64_t> setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? NumEx::parseAmount(value) : std::nullopt;
}

/// The lowest layer of that name in the current scene: a screen may open another of its name.
const UIBase* bottomLayer(World& world, std::string_view name) {
  for (Node* node : world.context().ui.getCurScene().children()) {
    const auto* layer = dynamic_cast<const UIBase*>(node);
    if (layer && layer->layerName() == name) return layer;
  }
  return nullptr;
}

/// The layers of the scene other than `bottom` that the manager holds: a part of the scene that it
/// does not hold is left to its owner, and one in its closing animation goes by itself.
std::vector<UIBase*> othersHeld(World& world, const UIBase* bottom) {
  const UIMgr& ui = world.context().ui;
  std::vector<UIBase*> layers;
  for (Node* node : ui.getCurScene().children()) {
    auto* layer = dynamic_cast<UIBase*>(node);
    if (layer && layer != bottom && ui.holds(*layer)) layers.push_back(layer);
  }
  return layers;
}

/// The boxes, tips, toasts and the marquee, which hang outside the layers and come by themselves.
bool hasOverlays(World& world) {
  const Node& scene = world.app().stage.scene();
  return scene.childByTag(SceneChildOrder::messageBoxOrder) ||
         scene.childByTag(SceneChildOrder::tipsMsgFlyOrder) ||
         scene.childByTag(SceneChildOrder::gameNotice);
}

/// Nothing but `base` is open: no other layer of the scene, no global layer and no overlay. A
/// push that comes in late, such as a catch game or a broadcast, may have opened any of them.
bool isDownTo(World& world, std::string_view base) {
  const UIBase* bottom = bottomLayer(world, base);
  return bottom && othersHeld(world, bottom).empty() && !world.context().globalUi.getCurLayer() &&
         !hasOverlays(world);
}

/// Closes every layer above `base`, the global ones and the overlays. False if `base` is not open.
bool closeDownTo(World& world, std::string_view base) {
  Context& context = world.context();
  const UIBase* bottom = bottomLayer(world, base);
  if (!bottom) return false;
  // By the scene rather than by the newest layer: a screen that the base opens while it is built
  // comes before it in the list, and above it on the screen.
  for (int left = 100; !othersHeld(world, bottom).empty(); --left) {
    require(left > 0, "the layers above {} do not close", base);
    context.ui.close(*othersHeld(world, bottom).back(), uiac::none);
  }
  context.globalUi.closeAllLayers();
  // A wait that the server left unanswered ends with what it waited in.
  context.busy.LoadingUIMgr.closeAll();
  context.notice.close();
  for (int left = 100; hasOverlays(world); --left) {
    require(left > 0, "the boxes do not close");
    context.boxes.host.closeEarliest();
    context.boxes.fly.close();
  }
  return true;
}

/// What else comes in after a closing, such as a pop-up that an answer opens, is closed too, until
/// a second passes with nothing new. What is closed is freed in that second.
bool settleDownTo(World& world, std::string_view base) {
  for (int tries = 0; tries < 5; ++tries) {
    if (!closeDownTo(world, base)) return false;
    world.step(1);
    if (isDownTo(world, base)) return true;
  }
  return false;
}

std::string_view baseLayer(UI::Place base) {
  return base == UI::Place::login ? kLoginLayer : kHallLayer;
}

void toBase(World& world, UI::Place base) {
  base == UI::Place::login ? world.toLogin() : world.toHall();
}

Place stay(std::string name, UI::Place base) {
  return {std::move(name), [base](World& world) { toBase(world, base); }, [](World&) {},
          [base](World& world) { return world.isVisible(baseLayer(base)); },
          [base](World& world) { return settleDownTo(world, baseLayer(base)); }};
}

Place screen(std::string name, UI::Place base) {
  return {name, [base](World& world) { toBase(world, base); },
          [name](World& world) { world.open(name); },
          [base](World& world) {
            const UIBase* bottom = bottomLayer(world, baseLayer(base));
            return bottom && world.context().ui.getCurLayer() != bottom;
          },
          [base](World& world) { return settleDownTo(world, baseLayer(base)); }};
}

Place room(std::string name, int roomType) {
  return {std::move(name), &World::toHall,
          [roomType](World& world) {
            enterRoom(world, roomType);
            world.context().user.getUserData().isNeedAlert = true;
          },
          [](World& world) { return world.context().games.isInRoom(); },
          [](World& world) {
            GameMgr& games = world.context().games;
            if (games.isInRoom()) {
              world.context().user.getUserData().isNeedAlert = false;
              games.reqLeaveRoom();
              // A forged message may keep the game from ending.
              for (double waited = 0; games.isInRoom(); waited += 0.5) {
                if (waited > 20) return false;
                world.step(0.5);
              }
              world.settle();
            }
            return settleDownTo(world, kHallLayer);
          }};
}

Place bank() {
  Place place = screen("bank", UI::Place::hall);
  // The password is asked for once a login.
  place.enter = [](World& world) {
    world.open("LayerBankMain");
    if (world.isVisible("image_2_enter_bg")) {
      world.fill("image_2_enter_bg", sandbox::Accounts::kReadyBankPassword);
      world.tap("button_2_enter");
    }
  };
  place.isThere = [](World& world) { return world.isVisible("layer_bank_main"); };
  return place;
}

Held held(World& world) {
  Context& context = world.context();
  // Afresh, so that how the pages were filled on the way does not count.
  Renderer& renderer = context.stage.renderer();
  renderer.releaseAllTextures();
  renderer.buildFrame();
  return {context.stage.nodeCount(), renderer.textureBytes()};
}

void addPaths(const Node& node, const std::string& above, std::vector<std::string>& paths) {
  const std::string path = above + "/" + (node.name().empty() ? "~" : node.name());
  paths.push_back(path);
  for (const auto& child : node.childList()) addPaths(*child, path, paths);
}

/// Each node's path of names, sorted.
std::vector<std::string> nodePaths(World& world) {
  std::vector<std::string> paths;
  addPaths(world.app().stage.scene(), "", paths);
  std::ranges::sort(paths);
  return paths;
}

/// How `now` differs from `before`, for a message.
std::string changedPaths(const std::vector<std::string>& before,
                         const std::vector<std::string>& now) {
  constexpr std::size_t kShown = 12;
  std::vector<std::string> added, removed;
  std::ranges::set_difference(now, before, std::back_inserter(added));
  std::ranges::set_difference(before, now, std::back_inserter(removed));
  added.resize(std::min(added.size(), kShown));
  removed.resize(std::min(removed.size(), kShown));
  return fmt::format("added:\n  {}\nremoved:\n  {}", fmt::join(added, "\n  "),
                     fmt::join(removed, "\n  "));
}

/// The server's records that some handler of the client listens for now.
std::vector<const RecordInfo*> heardRecords(NetEvent& messages) {
  // The registry is the bus's own business; a test may look into it through a derived name.
  struct Peek : NetEvent {
    static bool hears(NetEvent& bus, NetMsgType id) {
      return (bus.*&Peek::registry)().has(static_cast<int>(id));
    }
  };
  std::vector<const RecordInfo*> heard;
  for (const RecordInfo& record : allRecords()) {
    if (record.sender == Sender::server && Peek::hears(messages, record.id))
      heard.push_back(&record);
  }
  return heard;
}

}  // namespace

std::vector<Place> places() {
  std::vector<Place> places = {stay("login", UI::Place::login), stay("hall", UI::Place::hall),
                               bank(), room("queen", 531), room("zorav", 541)};
  UI registry;
  registerScreens(registry);
  for (const auto& [name, entry] : registry.entries()) places.push_back(screen(name, entry.place));
  return places;
}

void forEachSeed(const std::function<void(std::uint64_t, Round)>& round) {
  // A share of a minute or more is worth the deeper rounds.
  constexpr std::int64_t kFullRoundShare = 60;
  const char* kind = std::getenv("HALL_STRESS_ROUND");
  const Round asked = kind && std::string_view(kind) == "full" ? Round::full : Round::brief;
  if (const auto seed = setting("HALL_STRESS_SEED")) return round(*seed, asked);
  const auto seconds = setting("HALL_STRESS_SECONDS");
  if (!seconds) return round(1, Round::brief);

  const Round played = *seconds >= kFullRoundShare ? Round::full : Round::brief;
  const SystemClock clock;
  const double end = clock.elapsed() + static_cast<double>(*seconds);
  do {
    const std::uint64_t seed = std::random_device()();
    fmt::print(stderr, "HALL_STRESS_SEED={} HALL_STRESS_ROUND={}\n", seed,
               played == Round::full ? "full" : "brief");
    round(seed, played);
  } while (clock.elapsed() < end && !testing::Test::HasFailure() && !testing::Test::IsSkipped());
}

bool Held::isWithin(const Held& before) const {
  return nodes <= before.nodes && textureBytes <= before.textureBytes;
}

std::ostream& operator<<(std::ostream& out, const Held& held) {
  return out << fmt::format("{} nodes and {} bytes of textures", held.nodes, held.textureBytes);
}

Visit::Visit(const Place& place, std::uint64_t seed)
    : place_(place), world_(WorldOptions{.seed = seed}) {
  place.toBase(world_);
  const std::vector<const RecordInfo*> atBase = heardRecords(world_.context().messages);

  // The first visit may build what is kept for good, such as a busy overlay.
  place.enter(world_);
  world_.step(1);
  require(place.leave(world_), "{} cannot be left", place.name);
  // The busy overlays are built when first needed, and kept.
  BusyOverlays& busy = world_.context().busy;
  for (BusyOverlay* overlay :
       {&busy.LoadingUIMgr, &busy.LoginLoadingUIMgr, &busy.PortraitLoadingUIMgr}) {
    overlay->show("first");
    overlay->close("first");
  }
  before_ = held(world_);
  pathsBefore_ = nodePaths(world_);

  place.enter(world_);
  for (const RecordInfo* record : heardRecords(world_.context().messages)) {
    if (!std::ranges::count(atBase, record)) ownRecords_.push_back(record);
  }
  if (ownRecords_.empty()) ownRecords_ = heardRecords(world_.context().messages);
}

bool Visit::offersAButton() {
  const Node* top = world_.context().ui.getCurLayer();
  if (!top) top = &world_.app().stage.scene();
  return top->visitAll([](Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isButton();
  }) != nullptr;
}

void Visit::expectNothingLeft(Server server) {
  if (world_.app().hasExited()) return;
  world_.app().handle(input::Resized{world_.options.frame});
  if (!place_.leave(world_)) return;

  const Held now = held(world_);
  EXPECT_TRUE(now.isWithin(before_))
      << "after " << place_.name << ": " << now << ", against " << before_ << " before; nodes "
      << changedPaths(pathsBefore_, nodePaths(world_));

  const UserData& user = world_.context().user;
  if (server == Server::forging || user.getRoleID() == 0) return;
  // Once the connection is back and the answers are in.
  const double deadline = world_.clock.elapsed() + 30;
  while (!world_.context().net.isConnected() && world_.clock.elapsed() < deadline) world_.step(0.5);
  if (!world_.context().net.isConnected()) return;
  world_.step(3);
  const notify_roleinfo_msg& account = world_.account().role;
  EXPECT_EQ(user.getRoleInfo().money, account.money) << "coins carried, after " << place_.name;
  EXPECT_EQ(user.getRoleInfo().bank_money, account.bank_money)
      << "coins banked, after " << place_.name;
}

std::vector<Widget*> RandomPlayer::reachable() const {
  Stage& stage = world_.app().stage;
  // The whole frame: a game on a frame of another shape leaves bars, and a page over it may put
  // its title, close button and all, in one of them.
  const Rect screen = stage.viewport().frameBox();
  std::vector<Widget*> widgets;
  stage.scene().visitAll([&](Node& node) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget || !widget->isTouchable() || !widget->isShown()) return false;
    const Vec2 centre = widget->toWorld(widget->getMidPos());
    if (screen.contains(centre) && std::ranges::count(stage.input().claimantsAt(centre), widget)) {
      widgets.push_back(widget);
    }
    return false;
  });
  return widgets;
}

void RandomPlayer::tapSomething() {
  static constexpr std::string_view kTexts[] = {
      "123456", "50000",  "100287",  "13800138000", "pemo123", "0", "99999999999999999999",
      "-1",     "%s%n{}", "金币\xFF"};
  const std::vector<Widget*> widgets = reachable();
  if (widgets.empty()) return;
  const Widget& widget = *random_.pick(widgets);
  world_.driver().tapAt(widget.toWorld(widget.getMidPos()));

  InputRouter& input = world_.app().stage.input();
  if (!input.focus()) return;
  input.focus()->setText("");
  input.typeText(random_.pick(kTexts));
  if (random_.chance(0.5)) input.key(input::Key::enter);
}

Weak<Widget> RandomPlayer::flick(const Weak<Widget>& preferred) {
  std::vector<Widget*> widgets = reachable();
  if (std::ranges::any_of(widgets, &Widget::isButton)) {
    std::erase_if(widgets, [](const Widget* widget) { return !widget->isButton(); });
  }
  if (widgets.empty()) return {};
  const bool reached = preferred && std::ranges::count(widgets, preferred.get()) > 0;
  Weak<Widget> widget = reached ? preferred.get() : random_.pick(widgets);
  const Vec2 at = widget->toWorld(widget->getMidPos());
  InputRouter& input = world_.app().stage.input();
  input.touch(TouchPhase::began, at);
  input.touch(TouchPhase::ended, at);
  return widget;
}

void RandomPlayer::tapAnywhere() { world_.driver().tapAt(anywhere()); }

void RandomPlayer::dragAnywhere() {
  for (const TouchPhase phase :
       {TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}) {
    world_.app().stage.input().touch(phase, anywhere());
    world_.driver().frame();
  }
}

Vec2 RandomPlayer::anywhere() {
  return world_.app().stage.visibleSize().at({random_.real(0, 1), random_.real(0, 1)});
}

}  // namespace pemo
