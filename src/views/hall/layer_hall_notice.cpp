#include <map>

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
constexpr int kOwnPriority = 1;
constexpr float kWarningInterval = 30 * 60;
constexpr const char* kFraudWarning =
    "尊敬的玩家,近期有人冒充官方代理进行欺诈行为,为避免损失,"
    "请务必直接联系官方充值人员进行充值，以防受骗。";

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
    keepBarPlaced();
  }

  void viewEnter() override { events().regEvent(this, &LayerHallNotice::addNotice); }
  void viewExit() override { unRegAllEvent(); }

 private:
  using Notice = event::sys_broadcast_msg;

  /// The hall's two screens leave a gap for the bar.
  bool hasGap() const {
    const UIBase* top = ui().getCurLayer();
    return !context().games.isInRoom() && top && top->layerName().starts_with("layer_hall_main");
  }

  /// Over a game or a dialog the bar moves up to the edge, out of the way.
  void keepBarPlaced() {
    Node& bar = node("Image_guangbo");
    const float inHall = root().size().height - bar.position().y;
    onUpdate([this, &bar, inHall](float) {
      const float fromTop = hasGap() ? inHall : bar.size().height / 2;
      bar.setY(root().size().height - fromTop);
    });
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
    for (const auto& [text, color] : hall::noticePieces(notice.content, notice.params)) {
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
};

}  // namespace

void addLayerHallNotice(UI& ui) { ui.add<LayerHallNotice>("LayerHallNotice"); }

}  // namespace pemo
