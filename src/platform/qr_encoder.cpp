/*
 * Encodes bytes with libqrencode at medium error correction and copies the modules out before the
 * library's result is freed.
 */
#include "platform/qr_encoder.h"

#include <memory>

#include <qrencode.h>

#include "base/error.h"

namespace pemo {

QrModules encodeQr(std::string_view text) {
  if (text.empty()) return {};
  constexpr int kSmallestVersion = 0;
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()),
                        reinterpret_cast<const unsigned char*>(text.data()), kSmallestVersion,
                        QR_ECLEVEL_M),
      QRcode_free);
  require(code != nullptr, "{} bytes do not fit a QR code", text.size());

  // The library gives one byte for each module, row by row, so a side of 21 means 441 bytes.
  QrModules modules{code->width, {code->data, code->data + code->width * code->width}};
  // The other bits say what a module is for.
  for (std::uint8_t& module : modules.dark) module &= 1;
  return modules;
}

}  // namespace pemo
