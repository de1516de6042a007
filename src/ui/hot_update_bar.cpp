/*
 * Shows the download state of one game on its tile. `init` builds the nodes and starts a check;
 * from then on, events from the update manager choose what is seen, while taps start a download or
 * repeat a failed check. Finishing writes a marker file, which picks another tip picture the next
 * time, and closes the bar.
 */
#include "ui/hot_update_bar.h"

#include <fstream>

#include "base/error.h"
#include "engine/clips/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/radial_progress.h"
#include "platform/update/package_store.h"
#include "services/audio/audio_mgr.h"
#include "services/config/settings.h"
#include "services/update/hot_update_manager.h"
#include "ui/common_func.h"
#include "ui/context.h"

namespace pemo {
namespace {

/// How far the tip lies from the tile's upper right corner, and the waiting animation from a dial
/// that would touch its right edge.
struct Margins {
  Vec2 tip{35, 22};
  float waiting = 70;
};

Margins marginsOf(std::string_view tag) {
  if (tag == "ruinquest") return {.tip = {39, 17}, .waiting = 110};
  if (tag == "tgg") return {.tip = {25, 22}};
  return {};
}

}  // namespace

HotUpdateBar::HotUpdateBar(Context& context) : Widget(context.stage), context_(context) {
  setName("HotUpdateBar");
}

// The bar must already be a child of its tile, whose size `build` reads. With updates skipped it
// closes at once, which still runs `onClose_`.
void HotUpdateBar::init(std::string tag) {
  require(parent() != nullptr, "the download bar of {} has no tile", tag);
  tag_ = std::move(tag);
  if (context_.settings.flags.SKIP_HOT_UPDATE) return closeLayer();

  // Listening and building come before the check, because the event handler looks up nodes that
  // `build` loads.
  context_.updates.events().regEvent(this, &HotUpdateBar::hotUpdateEvent);
  build();
  updater_ =
      &context_.updates.getUpdate(UpdateRequest::game(context_.settings.HOT_UPDATE_URL, tag_));
  updater_->checkUpdate();
}

void HotUpdateBar::closeLayer() {
  // The callback is taken out before it runs, so it cannot run a second time.
  if (onClose_) std::exchange(onClose_, {})();
  removeFromParent();
}

void HotUpdateBar::build() {
  const Size tile = parent()->size();
  addChild(CommonFunc::loadWidgetByName(stage(), "res/version/layout/hot_update_bar"));
  findNode<Widget>("cover").onRelease([this] { onTap(); }).setSize(tile);

  const Margins margins = marginsOf(tag_);
  auto& tip = findNode<Sprite>("tip");
  tip.setPosition(tile.centre() - margins.tip);
  // With an error code the test does not throw; a failed one counts as no marker and keeps the
  // layout's picture.
  std::error_code absent;
  if (std::filesystem::exists(markerFile(), absent)) tip.setPicture("res/version/img/img_gx.png");

  const float dialWidth = findNode("progressBg").size().width;
  // For a tile 200 wide, a dial 80 wide and the default margin, x is (200 - 80) / 2 - 70 = -10.
  findNode("waiting").setX((tile.width - dialWidth) / 2 - margins.waiting);
  setWaiting(context_.updates.checkIswaitingLoad(tag_));
}

void HotUpdateBar::onTap() {
  if (checkError_) {
    setState("更新检测中");
    updater_->checkUpdate();
  } else if (context_.updates.startUpdate(tag_) && isAlive()) {
    setWaiting(true);
  }
}

void HotUpdateBar::hotUpdateEvent(const HOTUPDATE& event) {
  using enum HOTUPDATE::Type;
  // Events of other games arrive here as well.
  if (event.tag != tag_) return;
  // Set anew by each event, so the retry sign goes away with the next one that is no check error.
  checkError_ = event.eventType == CHECK_ERROR;
  findNode("retry").setVisible(checkError_);
  switch (event.eventType) {
    case CHECK_ERROR:
      showDial("");
      return setState(event.message);
    case NEW_VERSION_FOUND:
      return showOffer();
    case UPDATE_PROGRESSION:
      return showDownload(event);
    case ALREADY_UP_TO_DATE:
      return complete();
    case UPDATE_FINISHED:
      complete();
      context_.audio.playEffect("res/sound/ding");
      return;
    case UPDATE_FAILED:
      showDial("");
      setFill(0);
      setState("重试失败文件：" + updater_->getTotalSize());
      // Failed files are fetched again without waiting for a tap.
      return updater_->downloadFailedAssets();
  }
}

void HotUpdateBar::showOffer() {
  findNode("tip").show();
  findNode("progressBg").hide();
  setFill(0);
  setState("");
  // This comes last, since it hides the tip again for a game that is still queued.
  setWaiting(context_.updates.checkIswaitingLoad(tag_));
}

void HotUpdateBar::showDownload(const HOTUPDATE& event) {
  showDial(fmt::format("{:.2f}%", event.percent));
  setFill(event.percent);
  if (event.isApplying()) setState("正在应用更新");
}

void HotUpdateBar::complete() {
  showDial("100%");
  setFill(100);
  setState("更新完成");
  std::ofstream(markerFile()) << "true";  // It only chooses a picture, so a failure does no harm.
  closeLayer();
}

void HotUpdateBar::showDial(std::string_view percentText) {
  setWaiting(false);
  findNode("tip").hide();
  findNode("progressBg").show();
  findNode<Label>("percent").setText(percentText);
}

void HotUpdateBar::setFill(double percent) {
  findNode<RadialProgress>("progress").setPercent(static_cast<float>(percent));
}

void HotUpdateBar::setState(std::string_view text) {
  findNode<Label>("state").setText(text);
  findNode("stateBg").setVisible(!text.empty());
}

void HotUpdateBar::setWaiting(bool waiting) {
  auto& animation = findNode<ClipPlayer>("waiting");
  // Done before the early return, because `showOffer` may have shown the tip while the animation
  // was already running. The return itself keeps a running loop from starting over.
  if (waiting) findNode("tip").hide();
  if (waiting == animation.isVisible()) return;
  animation.setVisible(waiting);
  if (waiting) {
    animation.play("animation", Loop::yes);
  } else {
    animation.clearTracks();
  }
}

// `build` reads and `complete` writes this same path, one for each tag.
std::filesystem::path HotUpdateBar::markerFile() const {
  return PackageStore::root(context_.files) / PackageStore::kGamesFolder / tag_ /
         PackageStore::kMarkerFile;
}

}  // namespace pemo
