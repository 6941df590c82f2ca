#pragma once

#include <optional>
#include <string>

#include "platform/core/Bytes.h"

namespace Platform::Crypto {

inline constexpr std::size_t KeySize = 32;

/// Unpredictable, and not affected by the game's seed.
Bytes RandomBytes(std::size_t count);
std::int64_t RandomInt64();
/// A random GUID in its 36-character form.
std::string NewGuid();

Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// A deliberately slow hash for passwords (PBKDF2 with SHA-256).
Bytes StretchPassword(std::string_view password, ByteView salt);
/// Takes the same time wherever the first difference is.
bool EqualsInConstantTime(ByteView a, ByteView b);

/// Encrypts and authenticates (AES-256-GCM with a fresh nonce).
Bytes Seal(ByteView key, ByteView plain);
/// Nothing if the bytes were changed, or were sealed with another key.
std::optional<Bytes> Open(ByteView key, ByteView sealed);

std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace Platform::Crypto
