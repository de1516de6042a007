/*
 * Translates window events into calls on the router, which passes them to the touch dispatcher, a
 * scroll view, the back handler or the edit box in focus. Pointer positions are converted from
 * pixels to the world first. Typing, pasting, composing and the other keys go through `edit`,
 * which first drops a focus that no longer accepts input. The focus is held weakly, so a removed
 * box simply leaves none.
 */
#include "engine/input_router.h"

#include <algorithm>

#include "base/log.h"
#include "engine/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"

namespace pemo {
namespace {

struct EventVisitor {
  InputRouter& router;
  Stage& stage;

  Vec2 world(Vec2 pixels) const { return stage.viewport().toPixels().inverse()(pixels); }

  void operator()(input::PointerDown down) {
    router.touch(TouchPhase::began, world(down.position));
  }
  void operator()(input::PointerMove move) {
    router.touch(TouchPhase::moved, world(move.position));
  }
  void operator()(input::PointerUp up) { router.touch(TouchPhase::ended, world(up.position)); }
  void operator()(input::Wheel wheel) {
    // The vertical delta is negated to fit the direction that `wheel` expects; the horizontal one
    // counts only if there is no vertical one.
    router.wheel(world(wheel.position), wheel.delta.y != 0 ? -wheel.delta.y : wheel.delta.x);
  }
  void operator()(input::KeyDown down) { router.key(down.key); }
  void operator()(const input::Text& typed) { router.typeText(typed.text); }
  void operator()(const input::Paste& pasted) { router.typeText(pasted.text); }
  void operator()(const input::Composition& composition) { router.compose(composition); }
  void operator()(input::Resized resized) { stage.setFramePixels(resized.framePixels); }
  void operator()(input::Minimised) { router.cancelTouch(); }
  void operator()(input::Restored) {}
  void operator()(input::Quit) {}
};

/// The innermost view around `node` that has anything to scroll.
ScrollView* scrollViewAround(Node* node) {
  for (; node; node = node->parent()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // A view whose content fits is passed over, so the wheel reaches a longer one around it.
    if (view && view->isTouchable() && view->maxOffset() > 0) return view;
  }
  return nullptr;
}

}  // namespace

void InputRouter::handle(const InputEvent& event) {
  stage_.log().guard("input", [&] { std::visit(EventVisitor{*this, stage_}, event); });
}

void InputRouter::touch(TouchPhase phase, Vec2 world) {
  // Runs before the dispatch, so the old box has lost the focus by the time the touch reaches a
  // node.
  if (phase == TouchPhase::began && focus_ && swallowerAt(world) != focus_.get()) setFocus(nullptr);
  touches_.dispatch(phase, world);
}

Node* InputRouter::swallowerAt(Vec2 world) const {
  const auto claimants = claimantsAt(world);
  // Only the last claimant is asked; if it does not swallow the touch, there is no swallower.
  const bool swallowed =
      !claimants.empty() && claimants.back()->claimTouch(world) == TouchClaim::swallow;
  return swallowed ? claimants.back() : nullptr;
}

void InputRouter::wheel(Vec2 world, float notches) {
  // The first claimant with a view to scroll takes the whole turn, and those after it get nothing.
  for (Node* claimant : claimantsAt(world)) {
    ScrollView* view = scrollViewAround(claimant);
    if (!view || notches == 0) continue;
    stage_.log().guard("wheel", [&] { view->turnWheel(notches); });
    return;
  }
}

void InputRouter::key(input::Key key) {
  if (key == input::Key::back) {
    setFocus(nullptr);
    // Calls a copy, so the handler may replace itself through `setBackHandler` while it runs.
    if (const auto handler = backHandler_) stage_.log().guard("back key", handler);
  } else if (key == input::Key::tab) {
    focusNext();
  } else {
    edit([key](EditBox& box) { box.press(key); });
  }
}

void InputRouter::typeText(std::string_view text) {
  edit([text](EditBox& box) { box.insert(text); });
}

void InputRouter::compose(const input::Composition& composition) {
  edit([&](EditBox& box) { box.compose(composition); });
}

void InputRouter::edit(const std::function<void(EditBox&)>& change) {
  if (focus() && !focus()->acceptsInput()) setFocus(nullptr);
  if (EditBox* box = focus()) stage_.log().guard("text input", [&] { change(*box); });
}

EditBox* InputRouter::focus() const { return static_cast<EditBox*>(focus_.get()); }

void InputRouter::setFocus(EditBox* box) {
  if (box == focus()) return;
  // Held weakly because a handler that runs below may remove the box.
  const Weak<Node> next = box;
  // The handler of one box may hand the focus to another.
  while (EditBox* old = focus()) {
    // Cleared before the handler runs, so that it finds no focus and may set one itself. If it
    // picks a box other than the wanted one, the loop ends that box's editing too.
    focus_ = {};
    if (host_) host_->stopTextInput();
    stage_.log().guard("text input", [old] { old->onFocusLost(); });
    // Nothing is left to do if no box is wanted, if the wanted one is gone, or if the handler has
    // already given it the focus.
    if (!next || focus() == box) return;
  }
  focus_ = next;
  if (next) stage_.log().guard("text input", [box] { box->onFocusGained(); });
}

void InputRouter::focusNext() {
  // Only boxes that a finger could reach, and so none behind a dialog.
  std::vector<EditBox*> boxes;
  stage_.scene().visitAll([&](Node& node) {
    auto* box = dynamic_cast<EditBox*>(&node);
    // The middle of the box stands for the finger; a box covered there by another swallower is
    // skipped.
    if (box && swallowerAt(box->toWorld(box->getMidPos())) == box) boxes.push_back(box);
    return false;
  });
  if (boxes.empty()) return;
  // Without a focus in the list the search yields the end, which leads to the first box, as does
  // stepping on from the last.
  auto next = std::ranges::find(boxes, focus());
  if (next != boxes.end()) ++next;
  setFocus(next == boxes.end() ? boxes.front() : *next);
}

void InputRouter::placeCaret(Rect world) const {
  if (host_) host_->startTextInput(stage_.viewport().toPixels().bounds(world));
}

}  // namespace pemo
