#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/stage.h"
#include "engine/widgets/rich_text.h"
#include "games/game_mgr.h"
#include "services/config/settings.h"
#include "services/events/msg_event.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/hall/notice_pieces.h"
#include "views/hall/screens.h"

namespace pemo {
namespace {

constexpr float kSpeed = 100;
constexpr float kSlideRate = 20;  ///< Of the bar's remaining way, a second.
constexpr int kOwnPriority = 1;
constexpr float kWarningInterval = 30 * 60;
constexpr const char* kFraudWarning =
    "尊敬的玩家,近期有人冒充官方代理进行欺诈行为,为避免损失,"
    "请务必直接联系官方充值人员进行充值，以防受骗。";

/// The top edge, in the content's own space, of what `node` and its visible descendants show. A
/// clipping node shows nothing beyond its own box; the veil belongs to no screen's content.
float topOf(const Node& node, const Affine& toContent, float top) {
  for (const Node* child : node.children()) {
    if (!child->isVisible() || child->name() == "veil") continue;
    const Affine own = toContent * child->toParent();
    top = std::max(top, own.bounds(child->localBox()).top());
    if (!child->isClipping()) top = topOf(*child, own, top);
  }
  return top;
}

/// The world height that the top of a screen reaches once it has opened: its popping part at rest
/// (its frame and all that rises above it, such as a title plaque), or its children if it has none.
float restingTop(const UIBase& screen) {
  constexpr float kNothing = -std::numeric_limits<float>::infinity();
  const Node* popping = screen.rootAni();
  if (!popping || !popping->parent()) {
    const Node& root = screen.root();
    return root.toWorld()(Vec2{0, topOf(root, {}, kNothing)}).y;
  }
  const float top = topOf(*popping, {}, popping->localBox().top());
  const Vec2 atRest = popping->position() - popping->size().at(popping->anchor());
  return popping->parent()->toWorld()(atRest + Vec2{0, top}).y;
}

/// The marquee: one line at a time runs through a bar, which shows only while one does.
class LayerHallNotice final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_hall_notice"}; }

  void updateUI() override {
    if (!settings().DOWNLOAD_URL.empty()) {
      // As a parameter, because a content is cut at its slashes.
      addNotice({"Pemo电玩唯一官网：%s", kOwnPriority, {settings().DOWNLOAD_URL}});
    }
    const auto warn = [this] { addNotice({kFraudWarning, kOwnPriority}); };
    warn();
    runAction(act::repeatForever(act::sequence({act::delay(kWarningInterval), act::call(warn)})));
    moveBar(1);
    onUpdate([this](float dt) { moveBar(std::min(1.0f, dt * kSlideRate)); });
  }

  void viewEnter() override { events().regEvent(this, &LayerHallNotice::addNotice); }
  void viewExit() override { unRegAllEvent(); }

 private:
  using Notice = event::sys_broadcast_msg;

  /// The layout's mark for the bar. The hall's two screens leave a gap for it; over a dialog or a
  /// game it keeps out of the way, as a slim strip along the top edge.
  const Node& place() const {
    if (const GameMgr& games = context().games; games.isInRoom()) {
      return node(games.isPortraitGame() ? "place_portrait_edge" : "place_edge");
    }
    const UIBase* top = ui().getCurLayer();
    if (top && top->layerName() == "layer_hall_main") return node("place_hall");
    if (top && top->layerName() == "layer_hall_main_second_game") return node("place_rooms");
    return node("place_edge");
  }

  /// Whether the bar, at its place along the top edge, would lie on the screen on top: a full page
  /// or a dialog whose title rises that high. Over such a screen it hides until the screen closes.
  bool coveredAtEdge(const Node& edge) {
    const UIBase* top = ui().getCurLayer();
    if (!top || context().games.isInRoom() || &edge != &node("place_edge")) return false;
    if (judged_.get() != top) {
      judged_ = Weak<const UIBase>(*top);
      const Node& bar = node("Image_guangbo");
      const float stripBottom =
          root().toWorld(edge.position()).y - bar.size().height * edge.scale().y / 2;
      covered_ = restingTop(*top) > stripBottom;
    }
    return covered_;
  }

  /// A game keeps its design area whole; where that leaves a bar along the game's top edge, the
  /// strip rides in the bar rather than over the game.
  Vec2 intoTheBar(const Node& goal) const {
    if (!context().games.isInRoom()) return {};
    const Rect frame = stage().viewport().frameBox();
    const Rect visible = root().toWorld().bounds(root().localBox());
    if (&goal == &node("place_portrait_edge")) return {std::min(0.0f, frame.x - visible.x), 0};
    return {0, std::max(0.0f, frame.top() - visible.top())};
  }

  /// Takes the bar a share of the way to its place; all of it when the screen has been turned.
  void moveBar(float share) {
    Node& bar = node("Image_guangbo");
    const Node& goal = place();
    bar.setVisible(!coveredAtEdge(goal));
    if (bar.rotation() != goal.rotation()) share = 1;
    const Vec2 to = goal.position() + intoTheBar(goal);
    bar.setPosition(bar.position() + (to - bar.position()) * share)
        .setScale(std::lerp(bar.scale().x, goal.scale().x, share))
        .setRotation(goal.rotation());
  }

  void addNotice(const Notice& notice) {
    queue_.emplace(notice.priority, notice);
    if (!playing_) playNotice();
  }

  void playNotice() {
    playing_ = !queue_.empty();
    root().setVisible(playing_);
    if (!playing_) return;
    const Notice notice = std::move(queue_.extract(queue_.begin()).mapped());

    auto& line = node<RichText>("notice_line").clear();
    for (auto& [text, color] : hall::noticePieces(notice.content, notice.params)) {
      // The window shows one line only.
      std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
      line.addText(text, color);
    }
    const float window = node("Panel_notice").size().width;
    const float way = window + line.size().width;
    line.setX(window).runAction(
        act::sequence({act::moveBy(way / kSpeed, {-way, 0}), act::call([this] { playNotice(); })}));
  }

  /// Highest priority first; equals in the order of their arrival.
  std::multimap<int, Notice, std::greater<>> queue_;
  bool playing_ = false;
  Weak<const UIBase> judged_;
  bool covered_ = false;
};

}  // namespace

void addLayerHallNotice(UI& ui) { ui.add<LayerHallNotice>("LayerHallNotice"); }

}  // namespace pemo
