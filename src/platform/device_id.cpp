/*
 * Builds a random id and keeps it in the key-value store. An empty stored value counts as absent,
 * so `storedDeviceId` draws a new id just in that case and otherwise returns the old one.
 */
#include "platform/device_id.h"

#include "base/coding.h"
#include "base/crypto.h"
#include "platform/key_value_store.h"

namespace pemo {
namespace {

constexpr std::string_view kStoreKey = "device_id";
constexpr int kDrawnCharacters = 32;
constexpr std::size_t kTailBytes = 4;
constexpr std::string_view kClasses[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                                         "0123456789"};

/// Uniform from 0 up to, but not including, `bound`, which is 256 at most.
std::size_t drawBelow(std::size_t bound) {
  constexpr std::size_t kByteValues = 256;
  while (true) {
    const std::size_t byte = static_cast<unsigned char>(secureRandomBytes(1).front());
    // Bytes past the last full multiple of `bound` are drawn again, as they would favour small
    // results. For 26 the limit is 256 - 22 = 234, so 234 to 255 are rejected.
    if (byte < kByteValues - kByteValues % bound) return byte % bound;
  }
}

}  // namespace

std::string RandomDeviceOnleyID() {
  std::string id;
  for (int count = 0; count < kDrawnCharacters; ++count) {
    // The class is drawn first, so a given digit (1 in 30) is likelier than a given letter (1 in
    // 78).
    const std::string_view characters = kClasses[drawBelow(std::size(kClasses))];
    id += characters[drawBelow(characters.size())];
  }
  return id + "0x" + toHex(secureRandomBytes(kTailBytes));
}

std::string storedDeviceId(KeyValueStore& store) {
  if (store.getString(kStoreKey).empty()) store.setString(kStoreKey, RandomDeviceOnleyID());
  return store.getString(kStoreKey);
}

}  // namespace pemo
