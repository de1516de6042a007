// Feeds arbitrary bytes to the packet reader, in pieces of the size that the first one selects.
// The bodies that come out must frame to the bytes that went in.

#include "protocol/packet.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t pieceSize = static_cast<unsigned char>(data[0]) + 1;
  const std::string_view stream(data + 1, size - 1);

  pemo::PacketReader reader;
  std::string framed;
  try {
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
      for (const std::string& body : reader.feed(stream.substr(at, pieceSize))) {
        framed += pemo::serverPacket(body);
      }
    }
  } catch (const pemo::PacketTooLarge&) {
    // The connection ends here; what came before must still hold.
  }
  pemo::require(stream.starts_with(framed), "The reader changed the bytes");
  return 0;
}
