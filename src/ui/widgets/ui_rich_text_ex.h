#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/widgets/rich_text.h"

namespace pemo {

/// A rich text of a fixed size, to which texts, pictures and nodes are appended piece by piece.
class UIRichTextEx final : public RichText {
 public:
  static constexpr float kDefaultWidth = 2000;
  static constexpr float kDefaultFontSize = 24;

  struct Text {
    std::string text;
    FontFace font = FontFace::sans;
    std::optional<float> fontSize;
    Color color = kWhite;
    int opacity = kOpaque;
  };
  struct Img {
    std::string path;
    Color color = kWhite;
    int opacity = kOpaque;
  };
  struct Custom {
    std::unique_ptr<Node> node;
    Color color = kWhite;
    int opacity = kOpaque;
  };
  using Description = std::variant<Text, Img, Custom>;

  /// An appended piece. Tags count from 1, in the order of appending.
  struct Element {
    int tag = 0;
    Node* node = nullptr;  ///< The child that shows a picture or a custom node; it has the tag too.
  };

  /// It is one font size high unless `height` is given.
  explicit UIRichTextEx(Stage& stage, float width = kDefaultWidth, std::optional<float> height = {},
                        float fontSize = kDefaultFontSize);

  /// Sets the size of the texts to come that name none.
  void setInitTextInfo(float fontSize = kDefaultFontSize) { init_fontSize_ = fontSize; }

  Element addText(const Text& tb);
  Element addImg(const Img& tb);
  Element addNode(Custom tb);
  void addByTable(std::vector<Description> tb);

 private:
  // Tags name the runs, so none may come or go behind this class's back.
  using RichText::addPicture;
  using RichText::clear;

  UIRichTextEx(const UIRichTextEx&) = default;
  std::unique_ptr<Node> cloneSelf() const override;
  void onLaidOut() override;

  float init_fontSize_;
  int index_ = 0;
  std::vector<int> embedded_;  ///< The tags of the pieces that are children.
};

}  // namespace pemo
