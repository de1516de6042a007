/*
 * Checks the text encodings, the address helpers and the crypto functions against exact values,
 * with round trips where a function has an inverse. Refused input shows up as an empty or false
 * result, except for a bad Base64 alphabet, which throws.
 */
#include "base/coding.h"

#include "base/crypto.h"
#include "base/error.h"

namespace pemo {
namespace {

TEST(Coding, Hex) {
  // The explicit length keeps the leading zero byte, which would otherwise end the string.
  EXPECT_EQ(toHex(std::string("\0\xff\x1a", 3)), "00ff1a");
  EXPECT_EQ(fromHex("fF1a"), "\xff\x1a");
  for (const char* bad : {"f", "fg", "-1", "0x", " 1"}) EXPECT_FALSE(fromHex(bad)) << bad;
}

TEST(Coding, Base64PadsAndSkipsWhatIsForeign) {
  const Base64 standard;
  for (const auto& [bytes, text] : std::map<std::string, std::string>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
    EXPECT_EQ(standard.encode(bytes), text);
    EXPECT_EQ(standard.decode(text), bytes);
  }
  // Without the foreign characters and the stray '=' this is Zm9vY: four letters give foo, and the
  // six bits of the last Y are too few for a byte.
  EXPECT_EQ(standard.decode("Z=m 9\n!vY"), "foo");
}

TEST(Coding, Base64TakesAnotherOrderOfTheAlphabet) {
  std::string alphabet(Base64::kStandardAlphabet);
  std::ranges::reverse(alphabet);
  EXPECT_EQ(Base64(alphabet).encode("fo"), "mZD=");
  EXPECT_EQ(Base64(alphabet).decode("mZD="), "fo");
  alphabet[0] = alphabet[1];
  EXPECT_THROW(Base64{alphabet}, Error);
}

TEST(Coding, Addresses) {
  EXPECT_EQ(percentEncode("a-Z_0.~ &=+/中"), "a-Z_0.~%20%26%3D%2B%2F%E4%B8%AD");
  // Only an @ before the first slash ends the user part, so a.test:1 is dropped and the @ in the
  // path is ignored.
  EXPECT_EQ(hostOf("https://a.test:1@Real.Test:80/x@y?z"), "real.test");
  EXPECT_EQ(hostOf("http://[::1]:8080"), "::1");
  EXPECT_EQ(hostOf("http://a.test?b@c"), "a.test");
  EXPECT_TRUE(isWebAddress("HTTPS://a.test/?q=1"));
  for (const char* bad : {"", "file:///etc/passwd", "http://", "http:///x", "-http://a", "a.test",
                          "http://a b", "http://a\n", "javascript:x//http://a"}) {
    EXPECT_FALSE(isWebAddress(bad)) << bad;
  }
}

TEST(Crypto, Digests) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  Sha256 digest;
  digest.update("a");
  // Reading the digest midway must not close it, as the next update goes on to abc.
  EXPECT_EQ(digest.hex(), sha256Hex("a"));
  digest.update("bc");
  EXPECT_EQ(digest.hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, SealedBytesOpenOnlyUntouchedWithTheirKeyAndLabel) {
  const std::string key = secureRandomBytes(kSealKeySize);
  const std::string sealed = seal(key, "secret", "label");
  EXPECT_EQ(unseal(key, sealed, "label"), "secret");
  EXPECT_EQ(unseal(key, seal(key, "", ""), ""), "");
  EXPECT_NE(seal(key, "secret", "label"), sealed);
  EXPECT_FALSE(unseal(key, sealed, "other"));
  EXPECT_FALSE(unseal(secureRandomBytes(kSealKeySize), sealed, "label"));
  // Flips one bit in each byte in turn, and cuts the sealed text to every shorter length, zero
  // included.
  for (std::size_t at = 0; at < sealed.size(); ++at) {
    std::string altered = sealed;
    altered[at] ^= 1;
    EXPECT_FALSE(unseal(key, altered, "label"));
    EXPECT_FALSE(unseal(key, sealed.substr(0, at), "label"));
  }
}

}  // namespace
}  // namespace pemo
