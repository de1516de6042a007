/*
 * Wraps OpenSSL's digests, random bytes and AES-256-GCM. A Gcm serves one message and needs its
 * calls in order: the constructor takes key, nonce and label, transform handles the text, and
 * finishWithTag or verify ends the pass. seal and unseal run these steps in the two directions.
 * Failures of the library throw, while sealed bytes that do not match come back as nothing.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/coding.h"
#include "base/error.h"

namespace pemo {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// OpenSSL reports success as 1 and failure as 0 or, in some calls, a negative number, so a test
// for non-zero would not do.
void check(int status) { require(status == 1, "a cryptographic operation failed"); }

const unsigned char* input(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  check(EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, kind, nullptr));
  return toHex(digest);
}

/// One pass of AES-256-GCM, in either direction.
class Gcm {
 public:
  enum Direction { decrypt, encrypt };

  Gcm(Direction direction, std::string_view key, std::string_view nonce, std::string_view label) {
    // The cipher reads 32 bytes from the pointer whatever the length of the view, so a shorter key
    // would be read past its end.
    require(key.size() == kSealKeySize, "a sealing key has {} bytes", kSealKeySize);
    check(EVP_CipherInit(context_.get(), EVP_aes_256_gcm(), input(key), input(nonce), direction));
    // With no output buffer the bytes count as additional data: the tag covers them, but they are
    // not encrypted. They must go in before the text.
    feed(label, nullptr);
  }

  std::string transform(std::string_view bytes) {
    // GCM works as a stream cipher, so the output is as long as the input, without padding.
    std::string result(bytes.size(), '\0');
    feed(bytes, output(result));
    return result;
  }

  std::string finishWithTag() {
    std::string tag(kTagSize, '\0');
    // The tag can be fetched only once the pass is finished.
    check(finish());
    check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    return tag;
  }

  bool verify(std::string tag) {
    // The expected tag has to be set before finishing, because the final call does the comparison.
    // A mismatch is an ordinary answer here, so that result is not passed to check.
    check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    return finish() == 1;
  }

 private:
  void feed(std::string_view bytes, unsigned char* into) {
    if (bytes.empty()) return;
    int written = 0;
    check(EVP_CipherUpdate(context_.get(), into, &written, input(bytes),
                           static_cast<int>(bytes.size())));
  }

  int finish() {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context_.get(), rest, &written);
  }

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free};
};

}  // namespace

std::string md5Hex(std::string_view bytes) { return digestHex(EVP_md5(), bytes); }
std::string sha256Hex(std::string_view bytes) { return digestHex(EVP_sha256(), bytes); }

// Keeps OpenSSL's types out of the header. The destructor and moves are defined below because
// unique_ptr needs the complete State there. An object that was moved from has no state and must
// not be updated or read.
struct Sha256::State {
  DigestContext context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
  check(EVP_DigestInit(state_->context.get(), EVP_sha256()));
}
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;
Sha256::~Sha256() = default;

void Sha256::update(std::string_view bytes) {
  check(EVP_DigestUpdate(state_->context.get(), bytes.data(), bytes.size()));
}

std::string Sha256::hex() const {
  // Finalising ends a context, so it is done on a copy and the original can take more bytes.
  const State copy;
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  check(EVP_MD_CTX_copy(copy.context.get(), state_->context.get()));
  check(EVP_DigestFinal(copy.context.get(), output(digest), nullptr));
  return toHex(digest);
}

std::string secureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  check(RAND_bytes(output(bytes), static_cast<int>(count)));
  return bytes;
}

// Sealed bytes are the nonce, the cipher text and the tag, in this order.
std::string seal(std::string_view key, std::string_view plain, std::string_view label) {
  std::string sealed = secureRandomBytes(kNonceSize);
  // At this point `sealed` holds just the nonce; the cipher text and tag are appended after it.
  Gcm gcm(Gcm::encrypt, key, sealed, label);
  sealed += gcm.transform(plain);
  sealed += gcm.finishWithTag();
  return sealed;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed,
                                  std::string_view label) {
  // Even an empty text seals to 12 + 16 = 28 bytes. A text of 5 gives 33, with the tag from 17 and
  // the cipher text from 12 up to it.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  const std::size_t tagStart = sealed.size() - kTagSize;
  Gcm gcm(Gcm::decrypt, key, sealed.substr(0, kNonceSize), label);
  std::string plain = gcm.transform(sealed.substr(kNonceSize, tagStart - kNonceSize));
  // The text is decrypted before it is authenticated, so it must not leave this function until the
  // tag has matched. A key of the wrong size throws instead of returning nothing.
  if (!gcm.verify(std::string(sealed.substr(tagStart)))) return std::nullopt;
  return plain;
}

}  // namespace pemo
