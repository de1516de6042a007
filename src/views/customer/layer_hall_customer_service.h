#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/ui_base.h"
#include "ui/ui_mgr.h"

namespace pemo {

/// The hall's customer service: the player's id to quote, the must-read notes and the report
/// page, and the way to the service's web page. Its red dot follows the chat status.
class Layer_hall_customer_service final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_hall_customer_service"}; }

  void updateUI() override {
    userid_ = std::to_string(user().getRoleID());
    setText("txt_id", userid_);
    addBtnTouchEvent();
    showTab(true);
    startTimer("customer_status", kPollSeconds, [this] { return update(); });
  }

  void viewExit() override { stopTimer("customer_status"); }

  /// Shows the service page for the player, or takes an embedded one away. The app embeds no
  /// browser, so the page opens full screen on a phone and in the system browser elsewhere.
  void addWebView(bool show) {
    if (show) return openServicePage();
    if (Node* view = CommonFunc::seekNodeByName(root(), "webView")) view->removeFromParent();
  }

 private:
  static constexpr float kPollSeconds = 0.3f;
  static constexpr int kServiceOrientation = 1;
  // A chat whose agent has answered and that the player has not read.
  static constexpr int kAnsweredCode = 2;
  static constexpr int kUnread = 0;

  void addBtnTouchEvent() {
    regEvent("Button_9", [this] {
      context().host.copy(userid_);
      toastText("ID：" + userid_ + " 复制成功");
    });
    regEvent("btn_kefu", [this] { openServicePage(); });
    regEvent("btn_jubao", [this] { openServicePage(); });
    regEvent("Button_wjbd", [this] { showTab(true); });
    regEvent("Button_zxkf", [this] { showTab(false); });
    regEvent("Button_1", [this] { ui().closeLayerByName(layerName()); });
  }

  /// The disabled button marks the tab on show.
  void showTab(bool notes) {
    node("wjbd_layer").setVisible(notes);
    node("wyjb_layer").setVisible(!notes);
    node<Button>("Button_wjbd").setEnabled(!notes);
    node<Button>("Button_zxkf").setEnabled(notes);
  }

  void openServicePage() {
    context().host.openWebView(
        CommonFunc::customerServiceUrl(context().settings, user().getRoleID()), kServiceOrientation,
        "customer_service");
  }

  Tick update() {
    const auto& status = user().getUserData().customerStatus;
    if (!status) return Tick::again;
    node("btn_kefu")
        .findNode("red")
        .setVisible(status->code == kAnsweredCode && status->status == kUnread);
    return Tick::again;
  }

  std::string userid_;
};

}  // namespace pemo
