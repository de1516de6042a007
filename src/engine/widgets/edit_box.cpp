/*
 * Edits a line or a block of text, kept as one code point per element with the caret as an index
 * into it. Typing, keys and composition change that state and then call `refresh`, which rebuilds
 * the labels, scrolls and places the caret. Text still being composed is kept apart and only
 * spliced in for display. The focus itself lives in the stage's input router, and gaining or
 * losing it is reported to the edit handler.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"

namespace pemo {
namespace {

// The parts are found by name, which holds for a clone too.
constexpr std::string_view kWindow = "EditBox.window";
constexpr std::string_view kText = "EditBox.text";
constexpr std::string_view kPlaceholder = "EditBox.placeholder";
constexpr std::string_view kCaret = "EditBox.caret";
constexpr std::string_view kUnderline = "EditBox.underline";

constexpr std::string_view kBlinkTag = "caret blink";
constexpr float kBlinkSeconds = 0.53f;
constexpr float kStrokeWidth = 2;
constexpr char32_t kMask = U'•';
constexpr Color kPlaceholderColor{150, 150, 160};

}  // namespace

EditBox::EditBox(Stage& stage, Size size, std::string_view background) : Panel(stage, size) {
  Node& window = add().setName(kWindow).setClipping(true);
  window.add<Label>().setTextColor(kPlaceholderColor).setName(kPlaceholder);
  // The caret and the underline are children of the text label, so they scroll along with it and
  // can take their positions straight from its `caretRect`.
  Node& text = window.add<Label>().setName(kText);
  text.add<Panel>().setColor(kWhite).setName(kCaret);
  text.add<Panel>().setColor(kWhite).setName(kUnderline);
  setPicture(background).setTouchable(true);
  // Comes last, since it looks up all the parts made above.
  refresh();
}

// The caret, the composition, the scroll offset and the edit handler are not copied. A clone
// starts with the same text and options, but reports nothing until `onEdit` is called on it.
EditBox::EditBox(const EditBox& other)
    : Panel(other), options_(other.options_), characters_(other.characters_) {}

std::unique_ptr<Node> EditBox::cloneSelf() const {
  return std::unique_ptr<Node>(new EditBox(*this));
}

Label& EditBox::label() const { return findNode<Label>(kText); }
Label& EditBox::placeholderLabel() const { return findNode<Label>(kPlaceholder); }
std::string EditBox::text() const { return utf8::encode(characters_); }
std::optional<std::string> EditBox::shownText() const { return utf8::encode(masked(characters_)); }
const std::string& EditBox::placeholder() const { return placeholderLabel().text(); }
const TextStyle& EditBox::textStyle() const { return label().style(); }

// Replaces one for one, so that caret indices into `characters_` hold for the masked label as
// well.
std::u32string EditBox::masked(std::u32string characters) const {
  if (options_.password) std::ranges::fill(characters, kMask);
  return characters;
}

EditBox& EditBox::setText(std::string_view text) {
  std::u32string characters = utf8::decode(text);
  // A handler that writes back what was typed must not make the caret jump.
  if (characters != characters_) caret_ = characters.size();
  characters_ = std::move(characters);
  composition_.clear();
  return refresh();
}

EditBox& EditBox::setPlaceholder(std::string_view text) {
  placeholderLabel().setText(text);
  return refresh();
}

EditBox& EditBox::setTextStyle(const TextStyle& style) {
  label().setStyle(style);
  // `setStyle` would replace the placeholder's colour too, so it is saved first and put back.
  const Color faint = placeholderLabel().style().color;
  placeholderLabel().setStyle(style).setTextColor(faint);
  findNode<Panel>(kCaret).setColor(style.color);
  findNode<Panel>(kUnderline).setColor(style.color);
  return refresh();
}

EditBox& EditBox::setPlaceholderColor(Color color) {
  placeholderLabel().setTextColor(color);
  return *this;
}

EditBox& EditBox::setPlaceholderFontSize(float size) {
  placeholderLabel().setFontSize(size);
  return refresh();
}

EditBox& EditBox::setPadding(Insets padding) {
  options_.padding = padding;
  return refresh();
}

EditBox& EditBox::setPassword(bool hidden) {
  options_.password = hidden;
  return refresh();
}

EditBox& EditBox::setMaxLength(std::size_t length) {
  options_.maxLength = length;
  return *this;
}

EditBox& EditBox::setInputMode(InputMode mode) {
  options_.mode = mode;
  return *this;
}

EditBox& EditBox::setMultiline(bool multiline) {
  options_.multiline = multiline;
  return refresh();
}

EditBox& EditBox::onEdit(std::function<void(EditEvent)> handler) {
  editHandler_ = std::move(handler);
  return *this;
}

// Calls a copy, so that the handler may set another one. Text and focus changes report after
// `refresh`, so the handler finds the state and the display up to date.
void EditBox::report(EditEvent event) {
  if (const auto handler = editHandler_; handler && isRunning()) handler(event);
}

// Focus.

bool EditBox::isEditing() const { return stage().input().focus() == this; }

void EditBox::beginEditing() { stage().input().setFocus(this); }

void EditBox::endEditing() {
  // The check keeps this box from taking the focus away from another one.
  if (isEditing()) stage().input().setFocus(nullptr);
}

void EditBox::onExit() { endEditing(); }

void EditBox::onFocusGained() {
  caret_ = characters_.size();
  refresh();
  report(EditEvent::began);
}

void EditBox::onFocusLost() {
  // A composition that was not committed is dropped, not added to the text.
  composition_.clear();
  refresh();
  report(EditEvent::ended);
}

void EditBox::touched(const Touch& touch) {
  if (touch.phase == TouchPhase::ended && isPressed() && contains(touch.position)) {
    // While a composition shows, this index counts its characters too and does not fit
    // `characters_`, so the caret is then left alone.
    const std::size_t tapped = label().caretIndexAt(label().toLocal(touch.position));
    // The first tap continues at the end of the text; later ones place the caret.
    if (isEditing() && composition_.empty()) caret_ = std::min(tapped, characters_.size());
    refresh().beginEditing();
  }
  Panel::touched(touch);
}

// Typing.

bool EditBox::admits(char32_t character) const {
  // Asked for each character in turn, so a long paste is cut at the limit instead of being refused
  // whole.
  if (options_.maxLength > 0 && characters_.size() >= options_.maxLength) return false;
  const bool isDigit = character >= U'0' && character <= U'9';
  switch (options_.mode) {
    case InputMode::digits:
      return isDigit;
    case InputMode::decimal:
      // Admits only one point: pasting "1.2.3" into an empty box gives "1.23".
      return isDigit || (character == U'.' && characters_.find(U'.') == characters_.npos);
    case InputMode::ascii:
      return character > U' ' && character <= U'~';
    case InputMode::any:
      // Control characters such as tabs are refused; a line feed passes only in a multiline box.
      return character == U'\n' ? options_.multiline : character >= U' ' && character != U'\x7f';
  }
}

void EditBox::insert(std::string_view typed) {
  const std::size_t before = characters_.size();
  // The composition is cleared first, since committed text takes its place.
  composition_.clear();
  for (const char32_t character : utf8::decode(typed)) {
    if (admits(character)) characters_.insert(caret_++, 1, character);
  }
  refresh();
  // Input of which nothing was admitted reports no change.
  if (characters_.size() != before) report(EditEvent::changed);
}

// Serves both deleting keys. With the caret at 3, Backspace erases index 2 and the caret moves to
// 2; Delete erases index 3 and the caret stays. At the end of the text, Delete does nothing.
void EditBox::erase(std::size_t index) {
  if (index >= characters_.size()) return;
  characters_.erase(index, 1);
  caret_ = index;
  refresh();
  report(EditEvent::changed);
}

void EditBox::compose(const input::Composition& composition) {
  composition_ = utf8::decode(composition.text);
  // A negative caret counts as 0 here; one beyond the composition is limited in `refresh`.
  compositionCaret_ = static_cast<std::size_t>(std::max(composition.caret, 0));
  refresh();
}

// Looks for the caret nearest to a point that lies the given number of line heights lower, as y
// grows upwards. Going up from the first line or down from the last one stays in that line.
void EditBox::moveCaretByLines(float lines) {
  const Rect caret = label().caretRect(caret_);
  caret_ = label().caretIndexAt(caret.centre() - Vec2{0, lines * caret.height});
}

void EditBox::press(input::Key key) {
  using enum input::Key;
  // While the input method composes, the keys are its own.
  if (!composition_.empty()) return;
  if (key == enter && options_.multiline) return insert("\n");
  if (key == enter) {
    endEditing();
    return report(EditEvent::returned);
  }
  if (key == backspace && caret_ > 0) return erase(caret_ - 1);
  if (key == del) return erase(caret_);

  // These keys only move the caret; the `refresh` at the end scrolls it into view and makes it
  // visible again.
  if (key == left && caret_ > 0) --caret_;
  if (key == right && caret_ < characters_.size()) ++caret_;
  if (key == up || key == down) moveCaretByLines(key == up ? -1 : 1);
  if (key == home) caret_ = 0;
  if (key == end) caret_ = characters_.size();
  refresh();
}

// Showing.

EditBox& EditBox::refresh() {
  // The order matters: the window and the labels get their sizes and the text before the caret is
  // measured, and scrolling needs that measure.
  const Insets padding = options_.padding;
  // One line stands in the middle of the whole height.
  const float below = options_.multiline ? padding.bottom : 0;
  const float above = options_.multiline ? padding.top : 0;
  const Size window{size().width - padding.left - padding.right, size().height - below - above};
  findNode(kWindow).setPosition({padding.left, below}).setSize(window);

  const Vec2 anchor{shareBefore(textStyle().hAlign), options_.multiline ? 1 : 0.5f};
  // Leaves room for the caret's stroke, which would be clipped at the right end. With 14 on the
  // left and right, a box 300 wide has a window of 272 and 270 for the text.
  const float width = window.width - kStrokeWidth;
  for (Label* part : {&label(), &placeholderLabel()}) {
    part->setWrapWidth(options_.multiline ? width : 0)
        .setAnchor(anchor)
        .setPosition(Size{width, window.height}.at(anchor));
  }
  // With "abd", the caret at 2 and "c" being composed, the label shows "abcd" while `text()` still
  // gives "abd". `caret_` must not exceed the length, or `insert` throws.
  const std::u32string shown = masked(std::u32string(characters_).insert(caret_, composition_));
  label().setText(utf8::encode(shown));
  placeholderLabel().setVisible(shown.empty());

  // With no composition the second term is 0, so a `compositionCaret_` left from an earlier one
  // does no harm.
  const Rect caret = label().caretRect(caret_ + std::min(compositionCaret_, composition_.size()));
  // Without the focus, the view returns to the start of the text.
  scrollToCaret({width, window.height}, isEditing() ? caret : label().caretRect(0));
  showCaret(caret);
  return *this;
}

// Moves the text only as far as needed to bring the caret into the window.
void EditBox::scrollToCaret(Size window, Rect caret) {
  Label& text = label();
  const Size whole = text.size();
  if (options_.multiline) {
    // `scrolled_` is how far the text's top lies above the window's. For a text 200 high, a window
    // 80 high and a caret whose foot is at 60, it rises from 0 to 200 - 60 - 80 = 60.
    scrolled_ = std::max(std::min(scrolled_, whole.height - caret.top()),
                         whole.height - caret.y - window.height);
    scrolled_ = std::clamp(scrolled_, 0.0f, std::max(0.0f, whole.height - window.height));
    text.setY(window.height + scrolled_);
  } else if (whole.width > window.width) {
    // Here `scrolled_` is how far the text is moved left. For a text 500 wide, a window of 270 and
    // a caret at 400, it rises from 0 to 130.
    scrolled_ = std::max(std::min(scrolled_, caret.x), caret.x - window.width);
    // Keeps the text's right end from leaving a gap, as after deleting.
    scrolled_ = std::min(scrolled_, whole.width - window.width);
    text.setX(whole.width * text.anchor().x - scrolled_);
  }
}

void EditBox::showCaret(Rect caret) {
  const Rect from = label().caretRect(caret_);
  const Rect to = label().caretRect(caret_ + composition_.size());
  // If the composition ends in another line, the underline runs to the label's right edge in the
  // line where it began.
  findNode(kUnderline)
      .setVisible(!composition_.empty())
      .setPosition({from.x, from.y})
      .setSize({(to.y == from.y ? to.x : label().size().width) - from.x, kStrokeWidth});

  Node& mark = findNode(kCaret).setVisible(isEditing());
  mark.setPosition({caret.x, caret.y}).setSize({kStrokeWidth, caret.height});
  if (!isEditing()) return stopTimer(kBlinkTag);
  // Needs the mark's new position and size, from which its box in the world is worked out.
  stage().input().placeCaret(mark.toWorld().bounds(mark.localBox()));
  startTimer(kBlinkTag, kBlinkSeconds, [this] {
    Node& blinking = findNode(kCaret);
    blinking.setVisible(!blinking.isVisible());
    // A box that is hidden or disabled while it has the focus gives it up here, when the blink
    // timer fires.
    if (!acceptsInput()) endEditing();
  });
}

}  // namespace pemo
