#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "engine/widgets/panel.h"
#include "platform/input.h"

namespace pemo {

class Label;

/// `ended` comes whenever the box loses the focus; after Enter, `returned` follows it.
enum class EditEvent { began, changed, ended, returned };

/// A field to type into, anchored at its lower left corner. Its picture is the background.
class EditBox : public Panel {
 public:
  /// What may be typed or pasted. `ascii` is what prints, without the space.
  enum class InputMode { any, digits, decimal, ascii };

  explicit EditBox(Stage& stage, Size size = {}, std::string_view background = {});

  std::string text() const;
  /// Reports no change, and is bound by neither the limit nor the input mode.
  EditBox& setText(std::string_view text);
  /// The text, or the mask of a password.
  std::optional<std::string> shownText() const override;
  const std::string& placeholder() const;
  EditBox& setPlaceholder(std::string_view text);

  const TextStyle& textStyle() const;
  /// The placeholder takes the style too, but for its colour.
  EditBox& setTextStyle(const TextStyle& style);
  EditBox& setPlaceholderColor(Color color);
  EditBox& setPlaceholderFontSize(float size);
  /// The room between the edges and the text.
  EditBox& setPadding(Insets padding);

  EditBox& setPassword(bool hidden);
  /// In characters; 0 is no limit.
  EditBox& setMaxLength(std::size_t length);
  EditBox& setInputMode(InputMode mode);
  /// The text wraps, and Enter starts a new line.
  EditBox& setMultiline(bool multiline);

  EditBox& onEdit(std::function<void(EditEvent)> handler);
  bool isEditing() const;
  void beginEditing();
  void endEditing();

  void touched(const Touch& touch) override;

 protected:
  EditBox(const EditBox& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onCloned() override { refresh(); }
  void onResized() override { refresh(); }
  void onExit() override;

 private:
  friend class InputRouter;

  struct Options {
    Insets padding{14, 8, 14, 8};
    std::size_t maxLength = 0;
    InputMode mode = InputMode::any;
    bool password = false;
    bool multiline = false;
  };

  bool acceptsInput() const { return isShown() && isEnabled(); }
  void onFocusGained();
  void onFocusLost();
  void insert(std::string_view typed);
  void compose(const input::Composition& composition);
  void press(input::Key key);

  bool admits(char32_t character) const;
  void erase(std::size_t index);
  void moveCaretByLines(float lines);
  std::u32string masked(std::u32string characters) const;
  Label& label() const;
  Label& placeholderLabel() const;
  EditBox& refresh();
  void scrollToCaret(Size window, Rect caret);
  void showCaret(Rect caret);
  void report(EditEvent event);

  Options options_;
  std::u32string characters_;
  std::size_t caret_ = 0;
  std::u32string composition_;
  std::size_t compositionCaret_ = 0;
  float scrolled_ = 0;
  std::function<void(EditEvent)> editHandler_;
};

}  // namespace pemo
