#include "engine/widgets/button.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "ui/photo_toast.h"
#include "ui/screen_registry.h"
#include "ui/share_link.h"
#include "views/download/screens.h"

namespace pemo {
namespace {

/// The app's download address, as a QR code to scan and a text to copy; the page itself can be
/// saved to the album for sending on.
class LayerHomePage final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_home_page"}; }

  void updateUI() override {
    const std::string& address = settings().DOWNLOAD_URL;
    // A QR code of nothing would scan as a broken link.
    if (!address.empty()) Share::createUrl(node("urlNode"), address);
    setText("urlStr", address);
    regEvent("closeBtn", [this] { close(uiac::ac2); });
    regEvent("copyBtn", [this] {
      context().host.copy(settings().DOWNLOAD_URL);
      toastText("复制成功");
    });
    regEvent("urlBtn", [this] { saveToAlbum(); });
  }

 private:
  /// One capture at a time: the button waits for the album's report.
  void saveToAlbum() {
    auto& button = node<Button>("urlBtn");
    button.setEnabled(false);
    context().host.saveScreenToPhoto([this](PhotoResult result) {
      if (const auto message = photoToast(result, "已保存到相册")) toastText(*message);
    });
    button.setEnabled(true);
  }
};

}  // namespace

void addLayerHomePage(UI& ui) { ui.add<LayerHomePage>("LayerHomePage"); }

}  // namespace pemo
