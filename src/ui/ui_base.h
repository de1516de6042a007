#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"
#include "ui/context.h"
#include "ui/ui_action.h"

namespace pemo {

class EditBox;
class LayerMgr;

/// A screen's layer name, which also names its layout file in `folder`.
struct WidgetName {
  std::string name;
  std::string folder = "res/hall/layout/";
};

/// Base of every screen: a layout, buttons wired by name, and the hooks that the layer managers
/// call. What it registers on the two buses ends when it closes.
class UIBase : public Node {
 public:
  explicit UIBase(Context& context);

  virtual WidgetName getWidgetName() const = 0;
  /// Fills the layout and wires it. Runs once, before the screen has a parent.
  virtual void updateUI() {}
  virtual void viewEnter() {}
  /// The two animation hooks run only if an animation did.
  virtual void viewEnterAniDone() {}
  virtual void viewExit() {}
  virtual void viewExitAniDone() {}

  /// Loads the layout and calls `updateUI`. The manager that opens the screen does this.
  void init();
  const std::string& layerName() const { return layerName_; }
  Node& root() const { return *root_; }
  /// The part that pops in and out; null for a screen that opens and closes at once.
  Node* rootAni() const { return rootAni_.get(); }

  /// Closes the screen through the manager that opened it, then calls `onClosed`.
  void close(uiac animation = uiac::ac2, std::function<void()> onClosed = {});
  /// Closes it and goes on with whatever its opener wanted next; see `setCloseCallback`.
  void dismiss() { close(uiac::ac2, closeCallback_); }
  /// For a chain of pop-ups: what `dismiss` does once the screen has gone.
  void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void unRegAllEvent();

  /// The layout's first node of that name, which must be there and be a `T`.
  template <class T = Node>
  T& node(std::string_view name) const {
    return findNode<T>(name);
  }
  /// The edit box that fills the node `holder`.
  EditBox& editBox(std::string_view holder) const;
  /// Sets the text of a label.
  void setText(std::string_view name, std::string_view text) const;

  /// Wires a button: it shrinks while pressed, and a release clicks and calls `callback`.
  Widget& regEvent(Widget& widget, std::function<void()> callback);
  Widget& regEvent(std::string_view name, std::function<void()> callback);
  /// The same under another root, without the sound and the shrinking.
  Widget& regEventExt(std::string_view name, Node& under, std::function<void()> callback);

  Context& context() const { return context_; }
  NetMgr& net() const { return context_.net; }
  NetEvent& messages() const { return context_.messages; }
  MsgEvent& events() const { return context_.events; }
  UserData& user() const { return context_.user; }
  UIMgr& ui() const { return context_.ui; }
  AudioMgr& audio() const { return context_.audio; }
  Settings& settings() const { return context_.settings; }

  /// The localized text of a key.
  std::string text(std::string_view key) const;
  /// These take a key of the text table.
  void toast(std::string_view key) const { toastText(text(key)); }
  void tip(std::string_view key, std::function<void()> onConfirm = {}) const;
  /// These take the text itself.
  void toastText(const std::string& message) const;
  void tipText(const std::string& message, std::function<void()> onConfirm = {}) const;

 private:
  friend class LayerMgr;

  Context& context_;
  std::string layerName_;
  Node* root_ = this;
  Weak<Node> rootAni_;
  LayerMgr* manager_ = nullptr;
  std::function<void()> closeCallback_;
};

}  // namespace pemo
