#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/photo_toast.h"
#include "ui/screen_registry.h"
#include "ui/share_poster.h"
#include "views/download/screens.h"

namespace pemo {
namespace {

constexpr int kServiceOrientation = 1;
constexpr std::string_view kPromotionText =
    "今晚我又梦到你了！梦里我找遍了所有房间都没有找到你，只找到一把开启财富之门的钥匙！所以快来【Pe"
    "mo"
    "电玩】和我一起打开财富之门!【Pemo电玩】品誉业界，跑赢未来！周年庆豪礼不断！防水不止！";

const Share::Poster kPoster{.background = "res/hall/share/share3.jpg",
                            .qrSide = 150,
                            .qrCentre = {165, 710},
                            .fileName = "test"};

/// The anniversary promotion: a text to copy, a poster with the download address to save, and the
/// way to hand in pictures.
class GameView final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_gameView"}; }

  void updateUI() override {
    const std::string& address = settings().DOWNLOAD_URL;
    if (!address.empty()) Share::createUrl(node("preview_qr"), address);
    regEvent("btn_close", [this] { close(uiac::ac2); });
    regEvent("btn_copy", [this] {
      context().host.copy(std::string(kPromotionText));
      toastText("文案复制成功");
    });
    regEvent("btn_down", [this] { savePoster(); });
    regEvent("btn_up", [this] { openUpload(); });
  }

 private:
  /// The poster is drawn and captured in one frame, and given to the album a little later; a page
  /// closed meanwhile takes the second step with it.
  void savePoster() {
    const std::string& address = settings().DOWNLOAD_URL;
    if (address.empty()) return toastText("下载地址暂未开放，请稍后再试");
    const bool made = Share::withPoster(*this, kPoster, address, [this](const std::string& path) {
      if (const auto message = photoToast(context().host.savePhoto(path), "已下载保存到手机相册"))
        toastText(*message);
    });
    if (!made) toastText(*photoToast(PhotoResult::failed, ""));
  }

  /// Where the agents have no site of their own, pictures go to customer service.
  void openUpload() {
    const Settings& config = settings();
    const std::uint64_t role = user().getRoleID();
    if (config.AGENT_IP == config.CUSTOMER_SERVICE_URL) {
      return context().host.openWebView(CommonFunc::customerServiceUrl(config, role),
                                        kServiceOrientation, "customer_service");
    }
    context().host.openURL(fmt::format("{}pic_upload.php?role_id={}", config.AGENT_IP, role));
  }
};

}  // namespace

void addGameView(UI& ui) { ui.add<GameView>("GameView"); }

}  // namespace pemo
