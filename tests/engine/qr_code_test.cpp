/*
 * Draws a QR code, captures it as a bitmap and has the zbar library read the text back.
 */
#include "engine/widgets/qr_code.h"

#include <zbar.h>

#include "base/error.h"
#include "engine/render/renderer.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

std::string scan(const Bitmap& bitmap) {
  std::vector<std::uint8_t> grey;
  for (const Color pixel : bitmap.pixels) grey.push_back(pixel.g);
  zbar::Image image(bitmap.width, bitmap.height, "Y800", grey.data(), grey.size());
  zbar::ImageScanner scanner;
  // Asks for the raw bytes, so that the UTF-8 text is not converted by a guessed character set.
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
  return scanner.scan(image) == 1 ? image.symbol_begin()->get_data() : "";
}

using QrCodeTest = StageTest;

TEST_F(QrCodeTest, AScannerReadsBackWhatIsDrawn) {
  const std::string link = "https://example.com/邀请?id=10001";
  QrCode& code = scene().add<QrCode>(link);
  EXPECT_EQ(scan(stage.renderer().capture(code, 1)), link);
  // A QR code holds at most 2953 bytes, so 4000 must be refused.
  EXPECT_THROW(code.setText(std::string(4000, 'x')), Error);
}

}  // namespace
}  // namespace pemo
