#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/share_link.h"

namespace pemo {

class UIBase;

namespace Share {

/// Shown where a screen would share a link before the hall's configuration gave an address.
inline constexpr std::string_view kNotReady = "分享功能暂未就绪，请稍后再试";
inline constexpr std::string_view kSavedToAlbum = "已保存到手机相册,请前往微信分享。";
inline constexpr std::string_view kAlbumRefused = "保存失败，请检查相册权限或使用手机截图!";

/// Makes the poster and, 0.3 s later while `screen` is still open, gives `use` its path as the host
/// takes it. The wait lets a phone finish writing the file. False, and no call, when the capture
/// failed.
bool withPoster(UIBase& screen, const Poster& poster, std::string_view link,
                std::function<void(const std::string& path)> use);

/// Makes the poster, and 0.3 s later, while `screen` is still open, hands the file to the album and
/// says what the album did; `onDone` hears it too. The wait lets a phone finish writing the file.
void savePoster(UIBase& screen, const Poster& poster, std::string_view link,
                std::function<void(bool saved)> onDone = {});

}  // namespace Share
}  // namespace pemo

namespace pemo::Share {

/// The uid link as the invite pages offer it: written in `Text_url`, copied by `btn_copy`, as QR
/// codes in `Button_url_0` (which opens `qrCodeLayer`, closed by `Button_closeQrNode`) and in
/// `urlNode2`, and on the poster of each button given to `wirePoster`. Before the hall has a share
/// address, each of these says that sharing is not ready.
class InviteLink {
 public:
  InviteLink(UIBase& screen, Poster poster);

  /// A button that makes the poster, with the press animation of a widget.
  void wirePoster(std::string_view button);
  const std::optional<std::string>& link() const { return link_; }

 private:
  /// False, with a toast, while there is no link.
  bool ready() const;

  UIBase& screen_;
  Poster poster_;
  std::optional<std::string> link_;
};

}  // namespace pemo::Share
