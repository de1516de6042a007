#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

/// Digests are given as lower-case hex.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

/// A SHA-256 digest of bytes that come a piece at a time.
class Sha256 {
 public:
  Sha256();
  Sha256(Sha256&&) noexcept;
  Sha256& operator=(Sha256&&) noexcept;
  ~Sha256();

  void update(std::string_view bytes);
  /// The digest of what came so far; more may follow.
  std::string hex() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Bytes from the system's secure random source.
std::string secureRandomBytes(std::size_t count);

inline constexpr std::size_t kSealKeySize = 32;

/// Encrypts and authenticates with AES-256-GCM under a fresh nonce. `label` is not stored, but
/// `unseal` must be given the same one.
std::string seal(std::string_view key, std::string_view plain, std::string_view label);
/// Nothing when the key or the label is wrong, or the sealed bytes were altered.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed,
                                  std::string_view label);

}  // namespace pemo
