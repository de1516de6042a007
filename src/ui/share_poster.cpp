/*
 * Carries an invite page from its link to a saved picture. A button's click passes the ready
 * check, then the poster is captured at once, and after a short wait its path goes to the album,
 * whose answer becomes a toast and the caller's callback. A failed capture skips the wait and
 * reports at once.
 */
#include "ui/share_poster.h"

#include "engine/widgets/widget.h"
#include "platform/host_bridge.h"
#include "ui/ui_base.h"

namespace pemo::Share {

bool withPoster(UIBase& screen, const Poster& poster, std::string_view link,
                std::function<void(const std::string& path)> use) {
  constexpr float kWriteSeconds = 0.3f;
  const auto file = makePoster(screen.context(), poster, link);
  if (!file) return false;
  // The path and the callback are moved into the closure because it runs after this function has
  // returned.
  screen.after(kWriteSeconds, [path = file->string(), use = std::move(use)] {
    // The host gets the path without its leading slash: "/data/a.png" becomes "data/a.png".
    use(path.starts_with('/') ? path.substr(1) : path);
  });
  return true;
}

void savePoster(UIBase& screen, const Poster& poster, std::string_view link,
                std::function<void(bool saved)> onDone) {
  // onDone is copied, not moved, because the failure branch below still calls it.
  const bool made = withPoster(screen, poster, link, [&screen, onDone](const std::string& path) {
    const PhotoResult result = screen.context().host.savePhoto(path);
    // iOS takes the picture and reports later; the other answers are final.
    const bool saved = result == PhotoResult::saved || result == PhotoResult::unknow;
    screen.toastText(std::string(saved ? kSavedToAlbum : kAlbumRefused));
    if (onDone) onDone(saved);
  });
  if (made) return;
  screen.toastText(std::string(kAlbumRefused));
  if (onDone) onDone(false);
}

}  // namespace pemo::Share

namespace pemo::Share {

InviteLink::InviteLink(UIBase& screen, Poster poster)
    : screen_(screen), poster_(std::move(poster)), link_(uidLink(screen.context())) {
  screen.setText("Text_url", link_.value_or("分享地址获取中，请稍后再试"));
  screen.regEvent("btn_copy", [this] {
    if (!ready()) return;
    screen_.context().host.copy(*link_);
    screen_.toastText(fmt::format("链接地址：{} 复制成功", *link_));
  });
  screen.regEvent("Button_url_0", [this] {
    if (ready()) screen_.node("qrCodeLayer").show();
  });
  screen.regEvent("Button_closeQrNode", [this] { screen_.node("qrCodeLayer").hide(); });
  // The handlers above are registered first, so without a link the buttons still answer with the
  // not-ready toast; only the QR codes are left out.
  if (!link_) return;
  createUrl(screen.node("Button_url_0"), *link_);
  createUrl(screen.node("urlNode2"), *link_);
}

void InviteLink::wirePoster(std::string_view button) {
  screen_.node<Widget>(button).onClick(
      [this] {
        if (ready()) savePoster(screen_, poster_, *link_);
      },
      Widget::PressEffect::on);
}

bool InviteLink::ready() const {
  if (!link_) screen_.toastText(std::string(kNotReady));
  return link_.has_value();
}

}  // namespace pemo::Share
