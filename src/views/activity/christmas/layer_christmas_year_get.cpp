/*
 * Runs the catch game on one panel, chosen at construction for landscape or portrait. A one-second
 * timer drives update() through countdown, play and close, while the frame callback moves the
 * items that initCell made. showItem releases each item in its turn, onTapped stops it and sends
 * the game's single hit, and reFallDown puts it back outside the panel to fall again. gameStart_
 * gates movement and taps, and closeView ends both clocks whether the button or the timer gets
 * there first.
 */
#include "base/random_source.h"
#include "engine/clips/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/christmas.h"
#include "services/audio/audio_mgr.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "views/activity/christmas/screens.h"

namespace pemo {
namespace {

constexpr int kCountdownSeconds = 10;
constexpr int kPlaySeconds = 61;
constexpr float kItemEvery = 1.5f;
constexpr std::array kSpeeds{0.75f, 1.2f, 1.5f, 1.8f};  ///< Design units a frame.
// Item kinds run from 1 to 6: kind 1 plays entry 0 here and shows icon1.png, so the order must
// match the pictures.
constexpr std::array<std::string_view, 6> kVanishClips{"jiangbinren", "daizi", "tang",
                                                       "maozi",       "wazi",  "lingdang"};
constexpr Vec2 kVanishPlace{93, 88};
constexpr int kVanishZ = 15;

/// How items fall on one of the two panels. Landscape items fall down the screen; portrait ones
/// fall along x, on a panel drawn for a phone held upright.
struct Geometry {
  int items;
  float spacing;
  bool portrait;

  // One column fewer than fit, and at least one: 1280 across at spacing 100 gives 12 - 1 = 11.
  int columns(Size root) const {
    const float across = portrait ? root.height : root.width;
    return std::max(1, static_cast<int>(across / spacing) - 1);
  }
  float fall(Size root) const { return portrait ? root.width : root.height; }
  // Columns count from 1. An item starts 80 outside the edge it comes from: column 1 is at x = 90
  // above the top in landscape, and at y = 80 left of the panel in portrait.
  Vec2 start(int column, Size root) const {
    const auto c = static_cast<float>(column);
    return portrait ? Vec2{-80, c * spacing + 10} : Vec2{c * spacing - 10, fall(root) + 80};
  }
};

constexpr Geometry kLandscape{.items = 12, .spacing = 100, .portrait = false};
constexpr Geometry kPortrait{.items = 18, .spacing = 70, .portrait = true};

/// One falling item.
struct Item {
  Widget* node;
  int kind;
  float speed = 0;
  // Keeps an item still until showItem releases it, and again between a tap and its return.
  bool stopped = true;
};

/// The event's catch game: a countdown, then a minute of falling items to tap. The first tap tells
/// the server that the player took part; the reward comes later from the server.
class LayerChristmasYearGet final : public UIBase {
 public:
  explicit LayerChristmasYearGet(Context& context)
      : UIBase(context), geometry_(isOverPortraitGame(context) ? kPortrait : kLandscape) {}
  WidgetName getWidgetName() const override { return {"layer_christmasYearGet2"}; }

  void updateUI() override {
    node("Panel_portrait").setVisible(geometry_.portrait);
    node("Panel_landscape").setVisible(!geometry_.portrait);
    panel_ = &node<Widget>(geometry_.portrait ? "Panel_portrait" : "Panel_landscape");
    panel_->findNode("cell").hide();
    // Leaving by the button brings back the hall music even after a hit, when closeView alone
    // would let the event's music go on.
    regEvent(panel_->findNode<Widget>("closeBtn"), [this] {
      playHallMusic();
      closeView();
    });
    changeStatus(1);
    changeBgClick(false);
    countDown().setText(std::to_string(soonOpenCount_));
    startTimer("second", 1, [this](float) { update(); });
    onUpdate([this](float) { cellUpdate(); });
    // A hit dropped for want of a connection goes out once it is back.
    events().regEvent<event::reconnect_success>(this, &LayerChristmasYearGet::resendHit);
    audio().stopBackgroundMusic();
    audio().playMusic("res/sound/christmas");
  }

 private:
  Label& countDown() const { return panel_->findNode<Label>("countDown"); }
  Node& cellCon() const { return panel_->findNode("cellCon"); }

  void changeStatus(int status) {
    panel_->findNode("title_1").setVisible(status == 1);
    panel_->findNode("title_2").setVisible(status == 2);
    panel_->findNode("play_dim").setVisible(status == 2);
  }

  /// Before the start the player may go on using what lies beneath.
  void changeBgClick(bool takesTouches) {
    panel_->setTouchable(takesTouches).setSwallowsTouches(takesTouches);
  }

  // Ten ticks bring the countdown from 10 to 0, and the tenth starts the game. Play then lasts 61
  // ticks: the first shows 60, the last closes the screen.
  void update() {
    if (!gameStart_) {
      countDown().setText(std::to_string(--soonOpenCount_));
      if (soonOpenCount_ > 0) return;
      startGame();
      changeStatus(2);
      return;
    }
    if (--timeCount_ <= 0) {
      gameStart_ = false;
      countDown().setText("0");
      return closeView();
    }
    countDown().setText(std::to_string(timeCount_));
  }

  void startGame() {
    gameStart_ = true;
    changeBgClick(true);
    initCell();
  }

  // Deals the shuffled columns out first, so no column gets a second item before each has one.
  // With 11 columns and 12 items only the twelfth item's column is drawn afresh.
  void initCell() {
    const Size root = panel_->size();
    const int columns = geometry_.columns(root);
    std::vector<int> unused(columns);
    std::ranges::generate(unused, [column = 1]() mutable { return column++; });
    context().random.shuffle(unused);
    const Node& cell = panel_->findNode("cell");
    // The items' handlers hold them by reference.
    items_.reserve(geometry_.items);
    for (int i = 1; i <= geometry_.items; ++i) {
      int column = 0;
      if (unused.empty()) {
        column = context().random.between(1, columns);
      } else {
        column = unused.back();
        unused.pop_back();
      }
      auto copy = cell.cloneAs<Widget>();
      copy->setName(fmt::format("cell_{}", i)).setPosition(geometry_.start(column, root));
      Widget& added = cellCon().addChild(std::move(copy));
      // Kinds repeat in order: items 1 to 6 get kinds 1 to 6, and item 7 gets 1 again.
      items_.push_back(
          {.node = &added, .kind = (i - 1) % static_cast<int>(kVanishClips.size()) + 1});
      // Items come in one by one, the first after 1.5 s and the twelfth after 18 s.
      added.after(kItemEvery * static_cast<float>(i),
                  [this, index = items_.size() - 1] { showItem(items_[index]); });
    }
  }

  void showItem(Item& item) {
    Widget& cell = *item.node;
    cell.show();
    cell.findNode("ani")
        .addChild(std::make_unique<ClipPlayer>(stage(), kVanishFile), kVanishZ)
        .setName("iconAni")
        .setPosition(kVanishPlace);
    item.speed = context().random.pick(kSpeeds);
    item.stopped = false;
    cell.findNode<Sprite>("icon").setPicture(
        fmt::format("res/hall/christmasAndYear2/icon{}.png", item.kind));
    cell.onRelease([this, &item] { onTapped(item); });
  }

  // Past the far edge an item wraps to just outside the near one and keeps its column and speed.
  // In landscape y = -99.5 at speed 1.2 becomes -100.7, which is sent to fall + 110. The limits
  // test only the far side, so the longer run-up that reFallDown gives is left alone.
  void cellUpdate() {
    if (!gameStart_) return;
    const float fall = geometry_.fall(panel_->size());
    for (Item& item : items_) {
      Node& cell = *item.node;
      Vec2 at = cell.position();
      if (!item.stopped)
        (geometry_.portrait ? at.x : at.y) += geometry_.portrait ? item.speed : -item.speed;
      if (!geometry_.portrait && at.y <= -100) at.y = fall + 110;
      if (geometry_.portrait && at.x >= fall + 110) at.x = -110;
      cell.setPosition(at);
    }
  }

  // Both refusals come first, so a refused tap neither stops the item nor uses up the hit.
  void onTapped(Item& item) {
    if (!user().isMobileRegist()) return toastText("您还不是正式用户!");
    if (!gameStart_) return toastText("活动已经结束!");
    Widget& cell = *item.node;
    item.stopped = true;
    cell.setEnabled(false);
    cell.stopAllActions();
    cell.findNode("icon").hide();
    cell.findNode("ani").show();
    cell.findNode<ClipPlayer>("iconAni").play(kVanishClips[item.kind - 1]);
    sendHit();
    reFallDown(item);
  }

  // Leaves 0.5 to 1.5 s for the clip, then moves the item back behind its starting edge in the
  // same column. The speed stays the one that showItem picked.
  void reFallDown(Item& item) {
    constexpr int kShortestTenths = 5;
    constexpr int kLongestTenths = 15;
    const float wait =
        static_cast<float>(context().random.between(kShortestTenths, kLongestTenths)) / 10;
    item.node->after(wait, [this, &item] {
      Widget& cell = *item.node;
      cell.findNode("icon").show();
      cell.findNode("ani").hide();
      cell.setEnabled(true);
      const float fall = geometry_.fall(panel_->size());
      Vec2 at = cell.position();
      if (geometry_.portrait) {
        at.x = -static_cast<float>(context().random.between(350, 550));
      } else {
        at.y = fall + static_cast<float>(context().random.between(150, 350));
      }
      cell.setPosition(at);
      item.stopped = false;
    });
  }

  /// One game sends one hit. A hit that went out may have counted even though its reply was lost
  /// with the connection, so only one that never went out is sent again once the line is back.
  void sendHit() {
    if (std::exchange(isHitToServer_, true)) return;
    hitWentOut_ = sendHitRequest();
  }

  // Sends only after a tap that found no line: the hit is marked as made, but nothing went out.
  void resendHit() {
    if (isHitToServer_ && !hitWentOut_) hitWentOut_ = sendHitRequest();
  }

  // Tells from the sent count whether the request left: an unchanged count means that it did not.
  bool sendHitRequest() {
    const std::size_t before = net().sentCount();
    net().sendSyn(req_christmas_hit{}, this, &LayerChristmasYearGet::onHit);
    return net().sentCount() > before;
  }

  void onHit(const notify_christmas_hit&) {}  // It carries nothing.

  void playHallMusic() {
    audio().stopBackgroundMusic();
    audio().playMusic("res/sound/bg_hall");
  }

  void closeView() {
    if (std::exchange(closed_, true)) return;
    stopTimer("second");
    onUpdate(nullptr);
    // The event's music goes on until the reward page is left.
    if (!isHitToServer_) playHallMusic();
    close();
  }

  static constexpr std::string_view kVanishFile = "res/hall/main/ani/xiaoshi_christmas.json";

  Geometry geometry_;
  Widget* panel_ = nullptr;
  // Must not grow or be refilled once showItem has run: the tap and return handlers hold
  // references into it.
  std::vector<Item> items_;
  int soonOpenCount_ = kCountdownSeconds;
  int timeCount_ = kPlaySeconds;
  bool gameStart_ = false;
  bool isHitToServer_ = false;
  bool hitWentOut_ = false;
  bool closed_ = false;
};

}  // namespace

void addLayerChristmasYearGet(UI& ui) { ui.add<LayerChristmasYearGet>("LayerChristmasYearGet"); }

}  // namespace pemo
