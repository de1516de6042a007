#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/widget.h"
#include "platform/qr_encoder.h"

namespace pemo {

/// A text as a QR code, black on white with its margin, anchored at its centre.
class QrCode : public Widget {
 public:
  explicit QrCode(Stage& stage, std::string_view text = {}, float side = 200);

  /// An empty text leaves a white square.
  QrCode& setText(std::string_view text);
  std::optional<std::string> shownText() const override { return text_; }

  void draw(Painter& painter) const override;

 protected:
  QrCode(const QrCode&) = default;
  std::unique_ptr<Node> cloneSelf() const override;

 private:
  std::string text_;
  QrModules modules_;
};

}  // namespace pemo
