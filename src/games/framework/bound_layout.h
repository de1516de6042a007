#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace pemo {

/// Builds the layout at `path`, which is without ".layout".
std::unique_ptr<Node> ReadUI(Stage& stage, std::string_view path);
bool hasLayout(const Stage& stage, std::string_view path);

/// The named nodes of a layout, as they were when it was bound: clones that are added later do not
/// get in the way. Of several nodes with one name the last counts.
class BoundLayout {
 public:
  /// The node of that name, which must be there and be a `T`.
  template <class T = Node>
  T& node(std::string_view name) const {
    return requireNode(name).as<T>();
  }
  /// For a node that a layout may lack.
  template <class T = Node>
  T* optionalNode(std::string_view name) const {
    Node* found = lookUp(name);
    return found ? &found->as<T>() : nullptr;
  }
  void setText(std::string_view name, std::string_view text) const;

  /// Calls `handler` on a click, after the click sound. Buttons shrink while they are pressed.
  Widget& onClick(std::string_view name, std::function<void()> handler) const;
  /// `onClick("Button_Exit", &UIGameTop::exit)`.
  template <class Self>
  Widget& onClick(std::string_view name, void (Self::*handler)()) {
    return onClick(name, std::bind_front(handler, static_cast<Self*>(this)));
  }

 protected:
  /// Takes the names of the root's descendants. Buttons lose their press zoom.
  void BindUIToObject(Node& root);
  /// Makes every bound button and check box click. Until `onClick` gives one a handler, a click on
  /// it is logged under the name of `owner`.
  void AutoRegBtnEvent(std::string_view owner) const;

 private:
  Node* lookUp(std::string_view name) const;
  Node& requireNode(std::string_view name) const;

  std::map<std::string, Weak<Node>, std::less<>> nodes_;
};

}  // namespace pemo
