/*
 * Wraps OpenSSL's random numbers, hashes and authenticated encryption, and adds GUID and Base64
 * forms. Failures of the library throw through Check, while input that Open or FromBase64 cannot
 * accept gives an empty optional. Seal and Open share the Cipher class and must agree on the
 * layout of the sealed bytes.
 */
#include "platform/crypto/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/text/Encoding.h"

namespace Platform::Crypto {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The cryptography library has failed");
}

int SizeOf(ByteView bytes) { return static_cast<int>(bytes.size()); }

// One pass of AES-256-GCM in either direction. When encrypting, the tag can be fetched only after
// Finish; when decrypting, it must be set before Finish, which checks it.
class Cipher {
 public:
  // The order matters: the values 0 and 1 go to OpenSSL as its own decrypt and encrypt flags.
  enum Direction { Decrypt, Encrypt };

  Cipher(Direction direction, ByteView key, ByteView nonce) {
    // OpenSSL gets only a pointer and reads 32 bytes from it, so a shorter key would be read past
    // its end.
    if (key.size() != KeySize) throw std::invalid_argument("A key has 32 bytes");
    Check(_context &&
          EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), direction) == 1);
  }

  void Run(ByteView input, std::uint8_t* output) {
    int written = 0;
    Check(input.empty() || EVP_CipherUpdate(_context.get(), output, &written, input.data(), SizeOf(input)) == 1);
  }

  // GCM has no bytes left to write here, hence the null output. When decrypting, false means that
  // the tag does not match.
  bool Finish() {
    int written = 0;
    return EVP_CipherFinal_ex(_context.get(), nullptr, &written) == 1;
  }

  void PassTag(int command, std::uint8_t* tag) {
    Check(EVP_CIPHER_CTX_ctrl(_context.get(), command, TagSize, tag) == 1);
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  Check(RAND_bytes(bytes.data(), SizeOf(bytes)) == 1);
  return bytes;
}

std::int64_t RandomInt64() {
  std::uint64_t bits = 0;
  // The first byte ends up highest. The shifting is done unsigned, so no bit runs into a sign.
  for (const std::uint8_t byte : RandomBytes(sizeof bits)) bits = bits << 8 | byte;
  return static_cast<std::int64_t>(bits);
}

std::string NewGuid() {
  Bytes bytes = RandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
  std::string text = ToHex(bytes);
  // Goes from back to front, so a dash does not shift the places still to come.
  for (const std::size_t at : {20, 16, 12, 8}) text.insert(at, "-");
  return text;
}

Bytes Sha256(ByteView data) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  Check(SHA256(data.data(), data.size(), digest.data()) != nullptr);
  return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
  Check(HMAC(EVP_sha256(), keyBytes, SizeOf(key), data.data(), data.size(), digest.data(), nullptr) != nullptr);
  return digest;
}

Bytes StretchPassword(std::string_view password, ByteView salt) {
  // Part of the result: another count gives other digests, and those stored earlier no longer
  // match.
  constexpr int rounds = 200'000;
  Bytes digest(SHA256_DIGEST_LENGTH);
  Check(PKCS5_PBKDF2_HMAC(password.data(), SizeOf(AsBytes(password)), salt.data(), SizeOf(salt), rounds, EVP_sha256(),
                          SizeOf(digest), digest.data()) == 1);
  return digest;
}

bool EqualsInConstantTime(ByteView a, ByteView b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Sealed bytes are the nonce, the cipher text and the tag.
Bytes Seal(ByteView key, ByteView plain) {
  Bytes sealed = RandomBytes(NonceSize);
  // The context takes its copy of the nonce here, before the resize below may move the buffer.
  Cipher cipher(Cipher::Encrypt, key, sealed);
  // GCM's cipher text is as long as the plain text: 100 bytes seal to 12 + 100 + 16 = 128.
  sealed.resize(NonceSize + plain.size() + TagSize);
  cipher.Run(plain, &sealed[NonceSize]);
  Check(cipher.Finish());
  cipher.PassTag(EVP_CTRL_GCM_GET_TAG, &sealed[sealed.size() - TagSize]);
  return sealed;
}

std::optional<Bytes> Open(ByteView key, ByteView sealed) {
  // Also keeps the unsigned subtraction below from wrapping around. Exactly 28 bytes are an empty
  // text.
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  Cipher cipher(Cipher::Decrypt, key, sealed.first(NonceSize));
  Bytes plain(sealed.size() - NonceSize - TagSize);
  Bytes tag(sealed.end() - TagSize, sealed.end());
  cipher.Run(sealed.subspan(NonceSize, plain.size()), plain.data());
  cipher.PassTag(EVP_CTRL_GCM_SET_TAG, tag.data());
  // The plain bytes were written before the tag was checked, so they may leave only if Finish
  // succeeds.
  return cipher.Finish() ? std::optional(std::move(plain)) : std::nullopt;
}

std::string ToBase64(ByteView data) {
  // Four characters for each group of three bytes begun, and one for the terminating zero that
  // OpenSSL writes: 5 bytes need 8 + 1. The resize drops the zero again.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), SizeOf(data)));
  return ToText(text);
}

std::optional<Bytes> FromBase64(std::string_view text) {
  // For a text of nothing but '=', the search gives npos, and npos + 1 is 0, so the whole text
  // counts as padding. An empty text has none and decodes to no bytes.
  const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || padding > 2) return std::nullopt;
  Bytes data(text.size() / 4 * 3);
  if (!text.empty() && EVP_DecodeBlock(data.data(), AsBytes(text).data(), SizeOf(AsBytes(text))) != SizeOf(data))
    return std::nullopt;
  // OpenSSL decodes padding as zero bytes and counts them: "TWE=" gives 3 bytes, of which 2 are
  // data.
  data.resize(data.size() - padding);
  return data;
}

}  // namespace Platform::Crypto
