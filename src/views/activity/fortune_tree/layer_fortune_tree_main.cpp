#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/action.h"
#include "engine/clips/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/render/warm_pictures.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/sprite.h"
#include "services/audio/audio_mgr.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/fortune_tree/scratch_cards.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

constexpr int kDone = 1;
constexpr int kAboveButton = 10;
constexpr float kWaterTextWidth = 146;
constexpr float kRewardTextWidth = 114;
constexpr float kGrowTimeScale = 1.8f;

// The request's `type`.
constexpr int kFertilise = 1;
constexpr int kWater = 2;

constexpr std::array kStockButtons{"btn_add_water", "btn_add_water_all", "btn_add_fertilizer"};
constexpr std::array kWaterButtons{"btn_add_water", "btn_add_water_all"};
constexpr std::array kFertilizerButtons{"btn_add_fertilizer"};

/// Where a gain lands: its button, icon, stock and hint, the buttons that it locks meanwhile, and
/// its clip.
struct GainSpot {
  const char* button;
  const char* icon;
  const char* text;
  const char* hint;
  std::span<const char* const> locked;
  const char* clip;
  const char* animation;
};

constexpr GainSpot kWaterGain{"btn_add_water",  "img_water",   "Txt_water",
                              "img_hand_water", kWaterButtons, "increase_water_anim",
                              "increase_anim"};
constexpr GainSpot kFertilizerGain{
    "btn_add_fertilizer", "img_fertilizer",       "Txt_fertilizer",     "img_hand_fertilizer",
    kFertilizerButtons,   "fertilizer_animation", "increase_fertilizer"};

/// Shrinks a label to `width`, and gives back its full size when it fits.
void fitWidth(Label& label, float width) {
  const float natural = label.textSize().width;
  label.setScale(natural > width ? width / natural : 1);
}

std::string dateOf(const stime& time) {
  return fmt::format("{}年{:02}月{:02}日", time.year, time.month, time.day);
}

/// Decodes the pictures that a clip shows only later, such as the next level's tree, so that
/// the grow-up does not stall on them.
void warmUp(Node& clip) {
  clip.visitAll([&clip](Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
      clip.stage().renderer().preload(sprite->picture());
    return false;
  });
}

/// The fortune tree: water and fertilise it up through six levels, each of which pays into the
/// mail.
class LayerFortuneTreeMain final : public UIBase {
 public:
  explicit LayerFortuneTreeMain(Context& context) : UIBase(context), levels_(user()) {}
  WidgetName getWidgetName() const override { return {std::string(kMainLayer)}; }

  void updateUI() override {
    events().regEvent(this, &LayerFortuneTreeMain::onWaterGained);
    events().regEvent(this, &LayerFortuneTreeMain::onFertilizerGained);
    events().regEvent(this, &LayerFortuneTreeMain::onRefreshDot);
    // A request that a lost connection swallowed gets no reply; its buttons come back with the
    // line.
    events().regEvent<event::reconnect_success>(this, &LayerFortuneTreeMain::rearm);
    // What a gain and a grow-up bring in: the flying drop, the sparks, the next level's title and
    // the reward's toast.
    keepPicturesWarm(root(), {"res/hall/huodong/fortunetree/icon_water",
                              "res/hall/huodong/fortunetree/fortune_level", "res/common/fx/star",
                              "res/common/fx/flare", "res/common/toast_band"});
    for (const char* hint : {"img_hand_water", "img_hand_fertilizer", "img_hand_get_fertilizer"}) {
      node(hint).runAction(
          act::repeatForever(act::sequence({act::scaleTo(0.4f, 0.9f), act::scaleTo(0.4f, 0.7f)})));
    }
    regEvent("closeBtn", [this] {
      events().sendEvent(event::notify_refresh_tree_dot{});
      close();
    });
    regEvent("btn_help", [this] { ui().pushOnTopLayer("layerFortuneTreeHelp"); });
    regEvent("btn_rank", [this] { ui().pushOnTopLayer("layerFortuneTreeRank"); });
    regEvent("btn_invite", [this] { ui().pushOnTopLayer("layerFortuneTreeInvite"); });
    regEvent("btn_water", [this] { ui().pushOnTopLayer("layerFortuneTreeTaskWater"); });
    regEvent("btn_fertilizer", [this] {
      node("img_hand_get_fertilizer").hide();
      ui().pushOnTopLayer("layerFortuneTreeTaskFertilizer");
    });
    regEvent("btn_add_water", [this] { water(false); });
    regEvent("btn_add_water_all", [this] { water(true); });
    regEvent("btn_add_fertilizer", [this] { fertilise(); });
    node<Button>("btn_get_reward").setTouchable(false);
    cards_.emplace(*this, [this](int prize, int left) { onScratchedWater(prize, left); });
  }

  void viewEnterAniDone() override {
    askedForInfo_ = true;
    // Without it the page has nothing to offer: one that the line loses is asked for again.
    net().sendSyn(req_dragon_fortune_info{}, this, &LayerFortuneTreeMain::onInfo, Busy::yes,
                  IfLost::askAgain);
  }

  void viewExit() override {
    cards_->stopCountdowns();
    cards_->retire();
  }

 private:
  // The server's state.

  void onInfo(const notify_dragon_fortune_info& info) {
    // Another's reply would draw the tree afresh under a grow-up, which would then never end.
    if (!std::exchange(askedForInfo_, false)) return;
    const AlertData alert{.type = info.invite_reward_type, .name = info.nickname};
    if (alert.type > 0) ui().pushOnTopLayer("layerFortuneTreeAlert", uiac::ac1, alert);
    levels_.take(info.tree_upgrade);
    tree_ = levels_.state(info.level, info.watering_count, info.fertilize_count, info.level_reward,
                          info.left_water_count, info.left_fertilizer_count);
    setText("txt_date",
            fmt::format("活动时间:{}至{}", dateOf(info.start_time), dateOf(info.end_time)));
    initTreeInfo(*tree_);
    initTreeAni(false, tree_->level);
    cards_->initScratch(ScratchCards::formatScratchInfo(info.card_record));
    checkFertilizerStatus();
    askForWaterTasks();
  }

  void askForWaterTasks() {
    net().sendSyn(req_dragon_fortune_get_water_list{}, this, &LayerFortuneTreeMain::onWaterTasks,
                  Busy::no, IfLost::askAgain);
  }

  void onRefreshDot(const event::notify_refresh_tree_dot&) { askForWaterTasks(); }

  /// Blinks the water tasks' dot while one of them can be claimed.
  void onWaterTasks(const notify_dragon_fortune_get_water_list& list) {
    const auto& tasks = list.water_task;
    // The daily free water, listed last, counts as ready whenever it may be claimed.
    const bool ready =
        (!tasks.empty() && tasks.back().state == 1) ||
        std::ranges::any_of(tasks, [](const get_water_record& task) { return task.ready_num > 0; });
    Node& dot = node("waterdot");
    dot.stopAllActions();
    dot.setVisible(ready);
    if (ready) dot.runAction(act::repeatForever(act::blink(1, 1)));
  }

  // Drawing.

  void initTreeInfo(const TreeState& tree) {
    const tree_upgrade_record& next = levels_.next(tree.level);
    fitWidth(node<Label>("Txt_water").setText(fmt::format("{}G", tree.left_water_count)),
             kWaterTextWidth);
    setText("Txt_fertilizer", fmt::format("{}d", tree.left_fertilizer_count));
    auto& reward = node<Label>("txt_level_reward").setText(std::to_string(next.reward));
    fitWidth(reward, kRewardTextWidth);
    reward.show();
    node<Label>("txt_tree")
        .setText(fmt::format("再浇水{}次，施肥{}次，即可领取{}奖励！", wateringsLeft(tree),
                             fertilisingsLeft(tree), next.reward))
        .show();
    node<LoadingBar>("sld_tree").setPercent(barPercent(tree, next.fertilizer_count)).show();
    if (tree.level >= kTopLevel) {
      for (const char* name : {"txt_tree", "sld_tree", "btn_get_reward", "txt_level_reward",
                               "img_hand_water", "img_hand_fertilizer"}) {
        node(name).hide();
      }
    }
    node<Button>("btn_get_reward").setTouchable(false);
    node<Sprite>("img_level")
        .setPicture(fmt::format("{}fortune_level{}.png", kFolder, std::min(kTopLevel, tree.level)));
  }

  void initTreeAni(bool grow, int level) {
    if (Node* shown = aniTree_.get()) shown->removeFromParent();
    Node& holder = node("ani_tree");
    auto& tree =
        holder.addChild(holder.make<ClipPlayer>(fmt::format("{}tree{}.json", kClips, level)));
    aniTree_ = tree;
    warmUp(tree);
    tree.on(ClipEvent::Kind::start, [this](const ClipEvent& event) {
      if (event.animation == "growup") onGrowUpStarted();
    });
    tree.on(ClipEvent::Kind::complete, [this, &tree](const ClipEvent& event) {
      if (event.animation == "growup") tree.after(0, [this] { onGrownUp(); });
    });
    if (grow) {
      tree.setTimeScale(kGrowTimeScale).play("growup");
    } else {
      tree.play("idle", Loop::yes);
    }
  }

  void onGrowUpStarted() {
    node("txt_level_reward").hide();
    Node& holder = node("Node_tree");
    auto& bar = holder.addChild(holder.make<ClipPlayer>(fmt::format("{}loading.json", kClips)),
                                kAboveButton);
    bar.setName("aniBar").setPosition(node("sld_tree").position());
    bar.play("animation");
    audio().playEffect(fmt::format("{}growup", kFolder));
  }

  /// One level has been shown growing: the next one grows, or the tree settles at its new level.
  void onGrownUp() {
    if (Node* bar = node("Node_tree").childByName("aniBar")) bar->removeFromParent();
    ++previousLevel_;
    if (previousLevel_ < tree_->level) {
      initTreeAni(true, previousLevel_);
      const tree_upgrade_record& reached = levels_.row(previousLevel_);
      initTreeInfo({.cur_water_count = reached.water_count,
                    .cur_fertilizer_count = reached.fertilizer_count,
                    .total_water_count = reached.water_count,
                    .total_fertilizer_count = reached.fertilizer_count,
                    .level = previousLevel_,
                    .left_water_count = tree_->left_water_count,
                    .left_fertilizer_count = tree_->left_fertilizer_count});
      setText("txt_tree", fmt::format("恭喜您获得{}奖励！", reached.reward));
      node("txt_level_reward").hide();
      return;
    }
    growing_ = false;
    if (tree_->level > 0) {
      toastText(fmt::format("您的发财树已升级，{}奖励已派发至您的邮件！",
                            levels_.row(tree_->level).reward));
      audio().playEffect("res/hall/activity/reward");
    }
    initTreeAni(false, tree_->level);
    initTreeInfo(*tree_);
    setStockButtons(true);
    checkFertilizerStatus();
  }

  // Watering and fertilising.

  /// The stock buttons take no touches from a request until its animations have run, and none
  /// while the tree grows, so that no reply can replay a level that was already paid.
  void setStockButtons(bool on) {
    for (const char* name : kStockButtons) node<Widget>(name).setTouchable(on && !growing_);
  }

  /// A watering or a fertilising has gone out, and its reply has yet to come.
  bool isWaiting() const { return addWaterCount_ > 0 || addFertilizerCount_ > 0; }

  void rearm() {
    if (!isWaiting()) return;
    const std::span<const char* const> disabled =
        addWaterCount_ > 0 ? std::span<const char* const>(kWaterButtons) : kFertilizerButtons;
    addWaterCount_ = addFertilizerCount_ = 0;
    for (const char* name : disabled) node<Widget>(name).setTouchable(!growing_);
  }

  void water(bool wholeStock) {
    if (!tree_ || growing_ || isWaiting()) return;
    if (tree_->left_water_count < kWaterCell) {
      return toastText("水滴余额不足，快去完成任务获取更多的水滴吧！");
    }
    const std::int64_t most = std::min<std::int64_t>(tree_->left_water_count, INT32_MAX);
    const int count = wholeStock ? static_cast<int>(most / kWaterCell * kWaterCell) : kWaterCell;
    addWaterCount_ = count;
    net().sendSyn(req_dragon_fortune_fertilize_watering{.type = kWater, .count = count}, this,
                  &LayerFortuneTreeMain::onWatered, Busy::yes);
    for (const char* name : kWaterButtons) node<Widget>(name).setTouchable(false);
    node("img_hand_water").hide();
  }

  void fertilise() {
    if (!tree_ || growing_ || isWaiting()) return;
    const std::int64_t missing = fertilisingsLeft(*tree_);
    if (missing == 0) return toastText("当前等级无须施肥，请升级后再施肥哦！");
    if (tree_->left_fertilizer_count < 1) {
      return toastText("化肥余额不足，快去完成任务获取更多的化肥吧！");
    }
    addFertilizerCount_ = 1;
    net().sendSyn(req_dragon_fortune_fertilize_watering{.type = kFertilise, .count = 1}, this,
                  &LayerFortuneTreeMain::onWatered, Busy::yes);
    node<Widget>("btn_add_fertilizer").setTouchable(false);
  }

  void onWatered(const notify_dragon_fortune_fertilize_watering& reply) {
    // Nothing asked: another's reply must not end a grow-up, nor show its levels again.
    if (!isWaiting()) return;
    for (const char* hint :
         {"img_hand_water", "img_hand_fertilizer", "img_hand_get_fertilizer", "txt_bar"}) {
      node(hint).hide();
    }
    // Whatever the answer, the request that was waiting has had it.
    const Kind used = addWaterCount_ > 0        ? Kind::water
                      : addFertilizerCount_ > 0 ? Kind::fertilizer
                                                : Kind::none;
    addWaterCount_ = addFertilizerCount_ = 0;
    if (reply.result != kDone || !tree_) {
      toastText("浇水失败，请稍后再试！");
      return setStockButtons(true);
    }
    const int oldLevel = tree_->level;
    tree_ = levels_.state(reply.tree_level, reply.watering_count, reply.fertilize_count,
                          reply.level_reward, reply.left_water_count, reply.left_fertilizer);
    isGrowUp_ = tree_->level > oldLevel && oldLevel < kTopLevel;
    previousLevel_ = isGrowUp_ ? oldLevel : 0;
    growing_ = isGrowUp_;
    if (growing_) setStockButtons(false);  // Now, not once the stock has been seen to go.
    addWaterAni(used);
  }

  void addWaterAni(Kind kind) {
    if (kind == Kind::none) return onStockUsed();
    const bool water = kind == Kind::water;
    Node& parent = node(water ? "btn_add_water" : "btn_add_fertilizer");
    Node& icon = parent.findNode(water ? "img_water" : "img_fertilizer");
    auto& clip = parent.addChild(
        parent.make<ClipPlayer>(fmt::format(
            "{}{}.json", kClips, water ? "water_sprinkler_anim" : "fertilizer_animation")),
        kAboveButton);
    clip.setPosition(icon.position());
    clip.on(ClipEvent::Kind::start, [&icon](const ClipEvent&) { icon.hide(); });
    audio().playEffect(fmt::format("{}{}", kFolder, water ? "water" : "fertilize"));
    clip.play(water ? "watering" : "adding_fertilizer", [this, &clip, &icon] {
      clip.after(0, [this, &clip, &icon] {
        if (!isGrowUp_) initTreeInfo(*tree_);
        clip.after(0.1f, [this, &clip, &icon] {
          icon.show();
          clip.removeFromParent();
          onStockUsed();
        });
      });
    });
  }

  void onStockUsed() {
    setStockButtons(true);
    if (isGrowUp_) {
      isGrowUp_ = false;
      if (ClipPlayer* tree = aniTree_.get()) tree->play("growup");
    }
    checkFertilizerStatus();
  }

  /// Tells the player when the water is in but a fertilising is missing.
  void checkFertilizerStatus() {
    if (!tree_ || growing_) return;
    const std::int64_t missing = fertilisingsLeft(*tree_);
    if (tree_->cur_water_count <= tree_->total_water_count || missing == 0) return;
    node<Label>("txt_bar")
        .setText(fmt::format("您当前浇水{}次，再施肥{}次即可升级!",
                             inHundreds(tree_->cur_water_count), missing))
        .show();
    if (tree_->left_fertilizer_count > 0) {
      toastText(fmt::format("再施肥{}次即可升级，快去施肥吧！", missing));
      node("img_hand_fertilizer").show();
    } else {
      toastText(fmt::format("再施肥{}次即可升级，快去完成化肥任务吧！", missing));
      node("img_hand_get_fertilizer").show();
    }
  }

  // Gains from the other pages.

  void onWaterGained(const event::notify_increase_water& gain) {
    increaseWaterAni(gain.increase_water_count, gain.left_water_count);
  }

  void onScratchedWater(int prize, int left) {
    if (prize > 0) return increaseWaterAni(prize, left);
    if (!tree_) return;
    tree_->left_water_count = std::max(0, left);
    fitWidth(node<Label>("Txt_water").setText(fmt::format("{}G", tree_->left_water_count)),
             kWaterTextWidth);
  }

  void increaseWaterAni(int increase, int left) {
    playGain(kWaterGain, increase, [this, left] {
      const std::int64_t stock = std::max(0, left);
      fitWidth(node<Label>("Txt_water").setText(fmt::format("{}G", stock)), kWaterTextWidth);
      if (tree_) tree_->left_water_count = stock;
    });
  }

  void onFertilizerGained(const event::notify_increase_fertilizer& gain) {
    playGain(kFertilizerGain, gain.reply.fertilizer_count, [this, gain] {
      // A drawn gift carries no stock of its own: it adds to the one shown.
      const std::int64_t shown = tree_ ? tree_->left_fertilizer_count : 0;
      const std::int64_t stock = std::max<std::int64_t>(
          0, gain.is_gift ? shown + gain.reply.fertilizer_count : gain.reply.left_fertilizer_count);
      setText("Txt_fertilizer", fmt::format("{}d", stock));
      if (tree_) tree_->left_fertilizer_count = stock;
      if (gain.is_from_alert && gain.reply.is_get_gift > 0) {
        ui().pushOnTopLayer("layerFortuneTreeAlert", uiac::ac1,
                            AlertData{.type = TASK_INVITE_TWO, .name = gain.reply.nickname2});
      }
    });
  }

  /// Plays a gain into its stock: `landed` shows the new stock, and a moment later the stock's
  /// buttons take touches again.
  void playGain(const GainSpot& spot, int amount, std::function<void()> landed) {
    Node& button = node(spot.button);
    Node& icon = button.findNode(spot.icon);
    auto& clip = button.addChild(
        button.make<ClipPlayer>(fmt::format("{}{}.json", kClips, spot.clip)), kAboveButton);
    clip.setPosition(icon.position());
    // At once rather than as the clip starts, a frame later: a touch between would be taken.
    for (const char* name : spot.locked) node<Widget>(name).setTouchable(false);
    clip.on(ClipEvent::Kind::start, [this, &spot, &icon](const ClipEvent&) {
      icon.hide();
      node(spot.text).hide();
      node(spot.hint).hide();
    });
    flyIncreaseNum(clip, amount);
    audio().playEffect(fmt::format("{}gain", kFolder));
    clip.play(spot.animation, [this, &spot, &clip, &icon, landed = std::move(landed)] {
      clip.after(0, [this, &spot, &clip, &icon, landed] {
        landed();
        clip.after(0.01f, [this, &spot, &clip, &icon] {
          icon.show();
          node(spot.text).show();
          for (const char* name : spot.locked) node<Widget>(name).setTouchable(!growing_);
          clip.removeFromParent();
        });
      });
    });
  }

  /// The "+n" that rises from a gain.
  void flyIncreaseNum(Node& parent, int amount) {
    auto& number = parent.addChild(parent.make<Label>(), kAboveButton);
    number.setBitmapFont("res/font/lhd_label_yq.fnt").setText(fmt::format("+{}", amount));
    number.setScale(1.5f).setPosition({0, 50});
    number.runAction(act::sequence({act::delay(1), act::moveBy(0.25f, {0, 25}, ease::bounceOut),
                                    act::delay(0.5f), act::fadeOut(0.25f), act::hide(),
                                    act::moveBy(0, {0, -25})}));
  }

  Levels levels_;
  std::optional<TreeState> tree_;
  std::optional<ScratchCards> cards_;
  Weak<ClipPlayer> aniTree_;
  int addWaterCount_ = 0;
  int addFertilizerCount_ = 0;
  bool askedForInfo_ = false;
  bool isGrowUp_ = false;  ///< A watering has raised the level; its grow-up has yet to start.
  bool growing_ = false;   ///< From the reply that raised the level to the last grow-up's end.
  int previousLevel_ = 0;  ///< The level that the grow-up on show starts from.
};

}  // namespace

void addLayerFortuneTreeMain(UI& ui) { ui.add<LayerFortuneTreeMain>("layerFortuneTreeMain"); }

}  // namespace pemo
