/*
 * Builds a screen from its layout and gives it short ways to wire widgets, set texts and show
 * messages. `init` takes the layer name, loads the layout and only then calls `updateUI`, so
 * lookups by name find their nodes there. Closing goes through the manager if there is one, while
 * texts and message boxes come from the shared context.
 */
#include "ui/ui_base.h"

#include "engine/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "services/config/local_str.h"
#include "services/network/net_event.h"
#include "ui/boxes/boxes.h"
#include "ui/common_func.h"
#include "ui/layer_mgr.h"

namespace pemo {

UIBase::UIBase(Context& context) : Node(context.stage), context_(context) { fillScreen(); }

void UIBase::init() {
  const WidgetName widget = getWidgetName();
  layerName_ = widget.name;
  // With an empty name nothing is loaded: `root_` goes on pointing to the screen itself and
  // `rootAni_` stays null.
  if (!widget.name.empty()) {
    root_ =
        &addChild(CommonFunc::loadWidgetByName(stage(), widget.folder + widget.name, Adapt::yes));
    rootAni_ = getNode("root_ani");
  }
  updateUI();
}

void UIBase::close(uiac animation, std::function<void()> onClosed) {
  if (manager_) return manager_->close(*this, animation, std::move(onClosed));
  // Removal may end the screen's life, so only the parameter `onClosed` is used after it, and no
  // member.
  removeFromParent();
  if (onClosed) onClosed();
}

void UIBase::unRegAllEvent() {
  events().unRegEventByTarget(this);
  messages().unRegEventByTarget(this);
}

EditBox& UIBase::editBox(std::string_view holder) const {
  return node(holder).findNode<EditBox>("edit");
}

void UIBase::setText(std::string_view name, std::string_view text) const {
  node<Label>(name).setText(text);
}

Widget& UIBase::regEvent(Widget& widget, std::function<void()> callback) {
  constexpr float kPressZoom = -0.08f;
  // A widget that is no button still gets its click, but with a zoom of 0 it keeps its size.
  return widget.onClick(std::move(callback)).setPressZoom(widget.isButton() ? kPressZoom : 0);
}

Widget& UIBase::regEvent(std::string_view name, std::function<void()> callback) {
  return regEvent(node<Widget>(name), std::move(callback));
}

Widget& UIBase::regEventExt(std::string_view name, Node& under, std::function<void()> callback) {
  return under.findNode<Widget>(name).onRelease(std::move(callback));
}

std::string UIBase::text(std::string_view key) const { return context_.texts.get(key); }

void UIBase::tip(std::string_view key, std::function<void()> onConfirm) const {
  tipText(text(key), std::move(onConfirm));
}

void UIBase::toastText(const std::string& message) const { context_.boxes.fly.show(message); }

void UIBase::tipText(const std::string& message, std::function<void()> onConfirm) const {
  context_.boxes.tips.show(message, std::move(onConfirm));
}

}  // namespace pemo
