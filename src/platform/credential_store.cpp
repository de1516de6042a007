/*
 * Stores each secret in a file of its own, sealed under one key that lies in the same directory.
 * `get` needs both the key and the entry, while `set` makes the key when there is no usable one.
 */
#include "platform/credential_store.h"

#include "base/crypto.h"
#include "platform/files.h"

namespace pemo {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kKeyFile = "key";
}

std::optional<std::string> CredentialStore::get(std::string_view name) const {
  const auto key = readKey();
  const auto sealed = readFile(entryPath(name));
  // The name goes into `seal` and `unseal` alike, so an entry has to be read under the name it was
  // written with.
  return key && sealed ? unseal(*key, *sealed, name) : std::nullopt;
}

bool CredentialStore::set(std::string_view name, std::string_view secret) {
  auto key = readKey();
  if (!key) key = createKey();
  return key && writeFileAtomically(entryPath(name), seal(*key, secret, name));
}

void CredentialStore::remove(std::string_view name) {
  std::error_code ignored;
  fs::remove(entryPath(name), ignored);
}

fs::path CredentialStore::entryPath(std::string_view name) const {
  // Hashing turns any name, even one with slashes, into a plain file name that cannot collide with
  // `key`.
  return directory_ / sha256Hex(name);
}

std::optional<std::string> CredentialStore::readKey() const {
  const auto key = readFile(directory_ / kKeyFile);
  return key && key->size() == kSealKeySize ? key : std::nullopt;
}

std::optional<std::string> CredentialStore::createKey() {
  std::string key = secureRandomBytes(kSealKeySize);
  if (!writeFileAtomically(directory_ / kKeyFile, key)) return std::nullopt;
  std::error_code ignored;  // The files are owner-only by themselves.
  // This follows the write because the write is what creates the directory.
  fs::permissions(directory_, fs::perms::owner_all, ignored);
  return key;
}

}  // namespace pemo
