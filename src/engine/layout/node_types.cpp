/*
 * Turns the merged keys of one description into a concrete node. `makeNode` settles the type,
 * either from "type" or from which content keys are present, and hands over to one maker function.
 * The makers construct the widget and pass the keys on to helpers that widgets share, so a button
 * or a bar takes the same picture keys as a sprite. Each read through `Properties` also marks the
 * key as known. A key that is read only under some condition therefore counts as unknown whenever
 * that condition fails.
 */
#include "engine/layout/node_types.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/clips/clip_library.h"
#include "engine/clips/clip_player.h"
#include "engine/layout/text_keys.h"
#include "engine/layout/values.h"
#include "engine/particles.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/qr_code.h"
#include "engine/widgets/radial_progress.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/stencil_clip.h"

namespace pemo::layout {
namespace {

using NodePtr = std::unique_ptr<Node>;

// Works on any widget that is a `Sprite`. When absent, the picture, insets, blend and fit stay as
// the constructor left them, but both flips are written every time, as false by default.
void applySpriteKeys(Sprite& sprite, Properties& keys) {
  if (const Json* image = keys.find("image")) sprite.setPicture(image->asString());
  if (const Json* slice = keys.find("slice")) sprite.setInsets(toInsets(*slice));
  if (const Json* blend = keys.find("blend")) sprite.setBlend(toBlend(*blend));
  if (const Json* fit = keys.find("fit")) {
    using enum Sprite::Fit;
    sprite.setFit(toChoice<Sprite::Fit>(
        *fit, {{"stretch", stretch}, {"cover", cover}, {"contain", contain}}));
  }
  sprite.setFlippedX(keys.get("flipX", false)).setFlippedY(keys.get("flipY", false));
}

void applyPanelKeys(Panel& panel, Properties& keys) {
  applySpriteKeys(panel, keys);
  if (const Json* color = keys.find("color")) panel.setColor(toColor(*color));
  if (const Json* ends = keys.find("gradient")) {
    panel.setGradient(toColor(ends->at(0)), toColor(ends->at(1)));
  }
  // Applied after `gradient`, so when a description has both keys this call comes last.
  if (const Json* ends = keys.find("gradientX")) {
    panel.setHorizontalGradient(toColor(ends->at(0)), toColor(ends->at(1)));
  }
}

NodePtr makePlainNode(Stage& stage, Properties&) { return std::make_unique<Node>(stage); }

NodePtr makePanel(Stage& stage, Properties& keys) {
  auto panel = std::make_unique<Panel>(stage);
  applyPanelKeys(*panel, keys);
  return panel;
}

NodePtr makeSprite(Stage& stage, Properties& keys) {
  auto sprite = std::make_unique<Sprite>(stage);
  applySpriteKeys(*sprite, keys);
  return sprite;
}

NodePtr makeLabel(Stage& stage, Properties& keys) {
  auto label = std::make_unique<Label>(stage);
  applyLabelKeys(*label, keys);
  label->setText(keys.get("text", ""));
  return label;
}

// A plain string is added without a style of its own. An object is either a picture or a styled
// text, and `image` decides which.
void addRun(RichText& text, const Json& run) {
  if (run.isString()) {
    text.addText(run.asString());
    return;
  }
  // A run has its own key list, apart from the node's, so that its unread keys can be rejected
  // here. The entries point into `run`, which outlives them.
  Properties keys(run, {});
  for (const auto& [key, value] : run.members()) keys.set(key, value);
  if (const Json* image = keys.find("image")) {
    text.addPicture(image->asString(), keys.get("height", 0.0f));
  } else {
    // The style starts from that of the whole text, so a run names only what differs, such as
    // "bold".
    text.addText(keys.at("text").asString(), readTextStyle(keys, text.style()));
  }
  // Catches misspelt keys, and also keys of the other kind: "bold" or "text" beside "image" is
  // never read and is rejected.
  keys.rejectUnread();
}

NodePtr makeRichText(Stage& stage, Properties& keys) {
  auto text = std::make_unique<RichText>(stage, readTextStyle(keys));
  if (const Json* wrap = keys.find("wrap")) {
    // A share is taken of the parent's width, not of this node's: "50%" in a parent 400 wide wraps
    // at 200.
    text->setWrapWidth(toLength(*wrap).of(keys.parentSize().width));
  }
  if (const Json* runs = keys.find("runs")) {
    for (const Json& run : runs->items()) addRun(*text, run);
  }
  return text;
}

NodePtr makeStencil(Stage& stage, Properties& keys) {
  auto stencil = std::make_unique<StencilClip>(stage);
  applySpriteKeys(stencil->setInverted(keys.get("inverted", false)), keys);
  return stencil;
}

NodePtr makeRadial(Stage& stage, Properties& keys) {
  auto radial = std::make_unique<RadialProgress>(stage);
  radial->setPercent(keys.get("percent", 0.0f)).setReversed(keys.get("reversed", false));
  applySpriteKeys(*radial, keys);
  return radial;
}

// The normal picture is left empty in the constructor because `applySpriteKeys` sets it from
// `image`. The check box, the bar and the slider do the same.
NodePtr makeButton(Stage& stage, Properties& keys) {
  auto button =
      std::make_unique<Button>(stage, "", keys.get("pressed", ""), keys.get("disabled", ""));
  applySpriteKeys(*button, keys);
  button->setBright(keys.get("bright", true));
  // A style may dress a title that only the code fills in.
  if (keys.find("title") || keys.find("fontSize")) {
    Label& title = button->title();
    applyLabelKeys(title, keys);
    // With only "fontSize" present this sets an empty text, and the title keeps its style for
    // later.
    title.setText(keys.get("title", ""));
    // The offset is added to the place the title has once its style and text are set. Without
    // "title" or "fontSize" this key is not read at all.
    if (const Json* by = keys.find("titleOffset"))
      title.setPosition(title.position() + toVec2(*by));
  }
  return button;
}

NodePtr makeCheckBox(Stage& stage, Properties& keys) {
  // "on" is the one picture that must be given: `at` rejects a description that lacks it.
  auto box = std::make_unique<CheckBox>(stage, "", keys.at("on").asString());
  applySpriteKeys(box->setSelected(keys.get("selected", false)), keys);
  return box;
}

NodePtr makeBar(Stage& stage, Properties& keys) {
  auto bar = std::make_unique<LoadingBar>(stage, "", keys.get("track", ""));
  applySpriteKeys(bar->setPercent(keys.get("percent", 0.0f)), keys);
  if (const Json* origin = keys.find("origin")) {
    using enum LoadingBar::Origin;
    bar->setOrigin(toChoice<LoadingBar::Origin>(
        *origin, {{"left", left}, {"right", right}, {"bottom", bottom}}));
  }
  return bar;
}

NodePtr makeSlider(Stage& stage, Properties& keys) {
  auto slider = std::make_unique<Slider>(stage, keys.get("track", ""), "", keys.get("thumb", ""));
  applySpriteKeys(slider->setPercent(keys.get("percent", 0.0f)), keys);
  return slider;
}

// One maker for three widgets. What differs between them is chosen by `View` at compile time, so
// list keys stay unread, and thus unknown, on a view that is not a `ListView`.
template <std::derived_from<ScrollView> View>
NodePtr makeScrolling(Stage& stage, Properties& keys) {
  using enum ScrollView::Direction;
  // Pages turn sideways unless told otherwise; the other views scroll vertically.
  auto direction = std::same_as<View, PageView> ? horizontal : vertical;
  if (const Json* word = keys.find("direction")) {
    direction = toChoice<ScrollView::Direction>(
        *word, {{"vertical", vertical}, {"horizontal", horizontal}});
  }
  auto view = std::make_unique<View>(stage, Size{}, direction);
  applyPanelKeys(view->setBounce(keys.get("bounce", true)), keys);
  if (const Json* bar = keys.find("scrollBar")) view->setScrollBarEnabled(bar->asBool());
  if constexpr (std::derived_from<View, ListView>) {
    view->setGap(keys.get("gap", 0.0f)).setPadding(keys.get("padding", 0.0f));
    if (const Json* gravity = keys.find("gravity")) {
      using enum ListView::Gravity;
      // Words for both directions share one meaning, so "left" and "top" are each `start`. The
      // word is not checked against the direction of the list.
      view->setGravity(toChoice<ListView::Gravity>(
          *gravity,
          {{"left", start}, {"top", start}, {"center", centre}, {"right", end}, {"bottom", end}}));
    }
  }
  return view;
}

NodePtr makeEditBox(Stage& stage, Properties& keys) {
  auto box = std::make_unique<EditBox>(stage);
  applySpriteKeys(*box, keys);
  // A negative "maxLength" is raised to 0 before the cast, since -1 as a `std::size_t` would
  // become the largest possible length.
  box->setTextStyle(readTextStyle(keys))
      .setPassword(keys.get("password", false))
      .setMultiline(keys.get("multiline", false))
      .setMaxLength(static_cast<std::size_t>(std::max(keys.get("maxLength", 0), 0)))
      .setPlaceholder(keys.get("placeholder", ""))
      .setText(keys.get("text", ""));
  if (const Json* color = keys.find("placeholderColor")) box->setPlaceholderColor(toColor(*color));
  if (const Json* size = keys.find("placeholderSize")) box->setPlaceholderFontSize(size->asFloat());
  if (const Json* padding = keys.find("padding")) box->setPadding(toInsets(*padding));
  if (const Json* mode = keys.find("input")) {
    using enum EditBox::InputMode;
    box->setInputMode(toChoice<EditBox::InputMode>(
        *mode, {{"any", any}, {"digits", digits}, {"decimal", decimal}, {"ascii", ascii}}));
  }
  return box;
}

NodePtr makeQrCode(Stage& stage, Properties& keys) {
  return std::make_unique<QrCode>(stage, keys.get("text", ""));
}

NodePtr makeClip(Stage& stage, Properties& keys) {
  auto player = std::make_unique<ClipPlayer>(stage, keys.at("file").asString());
  // The skin is chosen before the clip starts to play.
  if (const Json* skin = keys.find("skin")) player->setSkin(skin->asString());
  // Read outside the condition below, so that "loop" counts as known even when there is no "play".
  const Loop loop{keys.get("loop", false)};
  if (const Json* clip = keys.find("play")) player->play(clip->asString(), loop);
  // A centred anchor is the default for clips and particles, set here because the other makers
  // leave the anchor alone.
  player->setAnchor(kCentre);
  return player;
}

NodePtr makeParticles(Stage& stage, Properties& keys) {
  // Either the name of an effect in the stage's library or a description of one written in place.
  const Json& effect = keys.at("effect");
  ClipLibrary& library = stage.clips();
  auto particles =
      std::make_unique<Particles>(stage, effect.isString() ? library.effect(effect.asString())
                                                           : library.describedEffect(effect));
  if (!keys.get("emitting", true)) particles->stop();
  particles->setAnchor(kCentre);
  return particles;
}

struct NodeType {
  std::string_view name;
  NodePtr (*make)(Stage&, Properties&);
};

// Searched in order by `makeNode`. A new type needs a maker with this signature and a row here;
// template makers fit once their view is named.
constexpr NodeType kNodeTypes[] = {
    {"node", makePlainNode},
    {"panel", makePanel},
    {"sprite", makeSprite},
    {"label", makeLabel},
    {"rich", makeRichText},
    {"stencil", makeStencil},
    {"radial", makeRadial},
    {"button", makeButton},
    {"checkbox", makeCheckBox},
    {"bar", makeBar},
    {"slider", makeSlider},
    {"scroll", makeScrolling<ScrollView>},
    {"list", makeScrolling<ListView>},
    {"pages", makeScrolling<PageView>},
    {"edit", makeEditBox},
    {"qr", makeQrCode},
    {"clip", makeClip},
    {"particles", makeParticles},
};

}  // namespace

// An explicit type wins. Without one, "text" is tried before "image", so a description with both
// becomes a label and its "image" stays unread. With neither it becomes a panel.
NodePtr makeNode(Stage& stage, Properties& keys) {
  const Json* name = keys.find("type");
  if (!name && keys.find("text")) return makeLabel(stage, keys);
  if (!name) return keys.find("image") ? makeSprite(stage, keys) : makePanel(stage, keys);
  // A linear search is enough for a table this short. The test that follows must come before
  // `type` is used, because an unknown name gives the end of the table.
  const auto type = std::ranges::find(kNodeTypes, name->asString(), &NodeType::name);
  if (type == std::end(kNodeTypes))
    name->reject(fmt::format("unknown type \"{}\"", name->asString()));
  return type->make(stage, keys);
}

}  // namespace pemo::layout
