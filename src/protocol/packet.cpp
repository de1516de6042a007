/*
 * Puts a big-endian length before each outgoing body, and cuts incoming bytes back into bodies.
 * `PacketReader` alternates between collecting a head and collecting a body, and `bodySize_` tells
 * which. `kept_` is emptied at each change, so that `missing()` holds for both.
 */
#include "protocol/packet.h"

#include <limits>
#include <utility>

#include "protocol/byte_array.h"

namespace pemo {
namespace {

std::string frame(std::string_view prefix, std::string_view message) {
  ByteArray packet(BA_ENDIAN_BIG);
  // The prefix counts too: a counter and a 10-byte message announce 11.
  packet.write_uint(static_cast<std::uint32_t>(prefix.size() + message.size()));
  packet.write_bytes(prefix);
  packet.write_bytes(message);
  return packet.getBytes();
}

std::size_t announcedSize(std::string_view head) {
  ByteArray stream(BA_ENDIAN_BIG);
  stream.setBytes(head);
  const std::size_t size = stream.read_uint();
  if (size > kMaxPacketBodySize) {
    throw PacketTooLarge(fmt::format("A packet announces {} bytes", size));
  }
  return size;
}

}  // namespace

std::string serverPacket(std::string_view message) { return frame({}, message); }

std::string ClientPacketWriter::write(std::string_view message) {
  const auto counter = static_cast<char>(counter_);
  // 254 gives 255, and 255 gives 0 + 1, so 0 is never sent.
  counter_ = counter_ % std::numeric_limits<std::uint8_t>::max() + 1;
  return frame({&counter, 1}, message);
}

std::optional<std::string> PacketReader::step(std::string_view& bytes) {
  const std::string_view taken = bytes.substr(0, missing());
  bytes.remove_prefix(taken.size());
  kept_ += taken;
  if (missing() > 0) {
    return std::nullopt;
  }
  if (!bodySize_) {
    // If this throws, `kept_` still holds the head, and another step throws again.
    bodySize_ = announcedSize(kept_);
    kept_.clear();
    return std::nullopt;
  }
  bodySize_.reset();
  return std::exchange(kept_, {});
}

std::vector<std::string> PacketReader::feed(std::string_view bytes) {
  std::vector<std::string> bodies;
  // The second condition completes an empty body, which needs one more step although no input is
  // left.
  while (!bytes.empty() || missing() == 0) {
    if (auto body = step(bytes)) {
      bodies.push_back(std::move(*body));
    }
  }
  return bodies;
}

}  // namespace pemo
