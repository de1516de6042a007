#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

// A packet is a head, which gives the body's length in four big-endian bytes, and the body. The
// server's body is a message (see `buildMessage`); the client's has its send counter before that.

namespace pemo {

inline constexpr std::size_t kPacketHeadSize = 4;
inline constexpr std::size_t kMaxPacketBodySize = 16 * 1024 * 1024;

/// A head announced more than `kMaxPacketBodySize`. The connection counts as lost.
class PacketTooLarge : public Error {
 public:
  using Error::Error;
};

std::string serverPacket(std::string_view message);

/// Frames the client's messages. Each connection takes a fresh writer.
class ClientPacketWriter {
 public:
  /// The send counter of the next packet: 1 to 255, then 1 again.
  std::uint8_t counter() const { return counter_; }
  /// The packet of `message`; moves the counter on.
  std::string write(std::string_view message);

 private:
  std::uint8_t counter_ = 1;
};

/// Reassembles the bodies of either side's packets from bytes that come in any pieces. It holds
/// only what has come, whatever a head announces. Each connection takes a fresh reader.
class PacketReader {
 public:
  /// The bytes that the head or body being read still lacks; 0 for an empty body.
  std::size_t missing() const { return bodySize_.value_or(kPacketHeadSize) - kept_.size(); }

  /// Takes at most `missing()` bytes off the front of `bytes`, so it completes at most one head or
  /// one body, and gives the body if it did. Throws `PacketTooLarge`.
  std::optional<std::string> step(std::string_view& bytes);
  /// Takes all of `bytes` and gives the bodies that they complete. Throws `PacketTooLarge`.
  std::vector<std::string> feed(std::string_view bytes);

 private:
  std::optional<std::size_t> bodySize_;  ///< None while a head is being read.
  std::string kept_;
};

}  // namespace pemo
