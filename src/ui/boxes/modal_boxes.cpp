/*
 * Opens dialogs and tips over the scene and connects their buttons. ModalHost::show adds the
 * layout under one shared order value, which also serves as the tag that closeEarliest searches
 * for. The box classes then turn the frame, fill in the texts and bind the buttons through
 * closeOn. MsgBox closes the earliest box before it opens one, while tips simply pile up. The
 * error dialog bypasses ModalHost::show and is looked up under its own order value, so that one
 * dialog is reused.
 */
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "ui/boxes/boxes.h"
#include "ui/common_func.h"
#include "ui/frame_cover.h"
#include "ui/scene_order.h"

namespace pemo {
namespace {

constexpr float kBoxStartScale = 0.7f;
constexpr float kTipStartScale = 0;
constexpr std::string_view kBoxLayout = "res/hall/layout/layer_message_box";

// `z` is passed twice, as drawing order and as tag, so childByTag can find the node later. The
// node is named after the last part of the path, such as "layer_message_box".
Node& addModal(Stage& stage, std::string_view layout, int z) {
  auto modal = CommonFunc::loadWidgetByName(stage, layout, Adapt::yes);
  modal->setName(std::filesystem::path(layout).stem().string()).setSwallowsAllTouches(true);
  return stage.scene().addChild(std::move(modal), z, z);
}

// `sure` and `cancel` are the names of button nodes, not their captions. An empty text leaves the
// one in the layout.
void ask(Node& box, const std::string& text, const MsgBox::Answer& answer, std::string_view sure,
         std::string_view cancel) {
  if (!text.empty()) box.findNode<Label>("Text_cont").setText(text);
  for (const std::string_view button : {sure, cancel}) {
    // The default and the tiyan boxes load the same layout with different pairs of buttons, so the
    // pair in use has to be made visible.
    box.findNode(button).show();
    // Each button keeps its own copy of the answer, because the reference is valid only during
    // this call.
    ModalHost::closeOn(box, button, [answer, isSure = button == sure] {
      if (answer) answer(isSure);
    });
  }
}

}  // namespace

bool ModalHost::isPortrait(Orientation orientation) const {
  // The game is asked anew each time, so the result follows whichever game is running.
  return orientation == Orientation::ofTheGame ? isPortraitGame_()
                                               : orientation == Orientation::portrait;
}

Node& ModalHost::show(std::string_view layout, float startScale) const {
  Node& box = addModal(stage_, layout, SceneChildOrder::messageBoxOrder);
  veilWholeFrame(box);
  // The veil behind the box keeps covering the screen while the box grows.
  Node* growing = box.getNode("root_ani");
  (growing ? *growing : box).setScale(startScale).runAction(act::scaleTo(0.2f, 1, ease::backOut));
  return box;
}

void ModalHost::turn(Node& frame, Orientation orientation) const {
  constexpr float kShareOfScreen = 0.9f;
  const bool turned = isPortrait(orientation);
  frame.setRotation(turned ? -90 : 0);
  // After a quarter turn the frame's width lies along the screen's height, so the scale comes from
  // those two. With a height of 720 and a frame 600 wide it is 0.9 * 720 / 600 = 1.08.
  frame.setScale(turned ? kShareOfScreen * stage_.visibleSize().height / frame.size().width : 1);
}

void ModalHost::closeOn(Node& box, std::string_view button, std::function<void()> callback) {
  box.findNode<Widget>(button).onRelease([&box, callback = std::move(callback)] {
    box.removeFromParent();
    if (callback) callback();
  });
}

void ModalHost::closeEarliest() const {
  // Boxes and tips carry the same tag, so this may also take away a tip. With nothing open it does
  // nothing.
  if (Node* box = stage_.scene().childByTag(SceneChildOrder::messageBoxOrder))
    box->removeFromParent();
}

Node& MsgBox::show(std::string_view layout) const {
  // Has to come before the new box is added; with no other box open, the search would otherwise
  // find and remove the new one.
  close();
  return host_.show(layout, kBoxStartScale);
}

Node& MsgBox::showDefaultUI(const std::string& text, Answer answer, Orientation orientation,
                            const std::optional<ButtonTexts>& buttonTexts) const {
  Node& box = show(kBoxLayout);
  // Only the frame inside is turned, so the layer around it goes on covering the screen.
  host_.turn(box.findNode("Image_1"), orientation);
  ask(box, text, answer, "Button_sure", "Button_cancle");
  if (buttonTexts) {
    // Text_2 is the caption for cancel and Text_3 the one for sure. Without `buttonTexts` the
    // layout's captions stay.
    box.findNode<Label>("Text_2").setText(buttonTexts->cancel);
    box.findNode<Label>("Text_3").setText(buttonTexts->sure);
  }
  return box;
}

Node& MsgBox::showTiyanUI(const std::string& text, Answer answer, Orientation orientation) const {
  Node& box = show(kBoxLayout);
  host_.turn(box.findNode("Image_1"), orientation);
  ask(box, text, answer, "Button_tiyan_sure", "Button_tiyan_cancel");
  return box;
}

Node& MsgSureBox::showDefaultUI(const std::string& text, MsgBox::Answer answer) const {
  // Goes through MsgBox::show and therefore also replaces the earliest box or tip.
  Node& box = show("res/hall/layout/layer_message_sureBox");
  ask(box, text, answer, "Button_sure", "Button_cancle");
  return box;
}

Node& MsgTips::show(const std::string& text, std::function<void()> onConfirm,
                    Orientation orientation) const {
  // Calls the host directly and not MsgBox::show, so earlier tips stay open underneath.
  Node& tip = host_.show("res/hall/layout/layer_message_tips", kTipStartScale);
  host_.turn(tip.findNode("Image_bg"), orientation);
  tip.findNode<Label>("Text_1").setText(text);
  ModalHost::closeOn(tip, "Button_1", std::move(onConfirm));
  return tip;
}

Node& MsgTips::show_hall(const std::string& text, std::function<void()> onConfirm) const {
  Node& tip = host_.show("res/hall/layout/layer_message_tips_hall", kTipStartScale);
  host_.turn(tip.findNode("Image_bg"), Orientation::ofTheGame);
  if (!text.empty()) tip.findNode<Label>("Text_notice").setText(text);
  ModalHost::closeOn(tip, "Button_1", std::move(onConfirm));
  return tip;
}

Node& MsgGameTips::show(std::function<void()> onConfirm) const {
  // The layout path is held as a view, so it must refer to text that outlives this object, as the
  // literals in Boxes do.
  Node& tip = host_.show(layout_, kBoxStartScale);
  ModalHost::closeOn(tip, "Button_sure", std::move(onConfirm));
  return tip;
}

void ErrorTrackBack::show(const std::string& text) const {
  Node* dialog = stage_.scene().childByTag(SceneChildOrder::errorTrackBackOrder);
  if (!dialog) {
    dialog = &addModal(stage_, "res/version/layout/layer_error_trackback",
                       SceneChildOrder::errorTrackBackOrder);
    // Bound only when the dialog is created; a further error finds the button ready and just
    // changes the text.
    ModalHost::closeOn(*dialog, "Button_sure", nullptr);
  }
  dialog->findNode<Label>("Text_2").setText(text);
}

void ErrorTrackBack::close() const {
  if (Node* dialog = stage_.scene().childByTag(SceneChildOrder::errorTrackBackOrder))
    dialog->removeFromParent();
}

}  // namespace pemo
