/*
 * Seals secrets with a key that is found by data folder and home, then kept in memory. Protect
 * prefers the key service to the key file and puts the home in front of the sealed bytes, where
 * Unprotect reads it to find the key again. Only Protect may create a key, since a new one could
 * not open old data.
 */
#include "platform/storage/KeyStore.h"

#include <map>

#include "platform/core/EngineLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"

namespace Platform::KeyStore {
namespace {

/// The first byte of protected data says where its key is, so it stays readable when a key service comes or goes.
enum Home : std::uint8_t { KeyFile = 'F', KeyService = 'S' };

std::shared_ptr<IKeyService> keyService;
// The folder is part of the map's key because SetData can change it while the program runs.
std::map<std::pair<Path, Home>, Bytes> knownKeys;

std::optional<Bytes> FileKey(bool create) {
  const Path file = Paths::Data() / "store.key";
  if (Files::Exists(file)) {
    // A key file that exists but cannot be read throws here. Passing for a missing one, it would
    // be replaced by a new key.
    if (const std::string key = Files::Read(file); key.size() == Crypto::KeySize) return ToBytes(key);
  }
  if (!create) return std::nullopt;
  Bytes key = Crypto::RandomBytes(Crypto::KeySize);
  Files::Write(file, ToText(key));
  return key;
}

std::optional<Bytes> ServiceKey(bool create) {
  if (!keyService) return std::nullopt;
  try {
    if (auto key = keyService->Read(Paths::Data()); key && key->size() == Crypto::KeySize) return key;
    Bytes key = Crypto::RandomBytes(Crypto::KeySize);
    // A new key counts only once the service has stored it; otherwise what it sealed would be lost
    // with the process.
    if (create && keyService->Write(Paths::Data(), key)) return key;
  } catch (const std::runtime_error& error) {
    EngineLog::Info(std::string("The desktop's key service is not used: ") + error.what());
    keyService.reset();
  }
  return std::nullopt;
}

const Bytes* KeyIn(Home home, bool create) {
  const std::pair place(Paths::Data(), home);
  if (!knownKeys.contains(place)) {
    auto key = home == KeyService ? ServiceKey(create) : FileKey(create);
    if (!key) return nullptr;
    knownKeys[place] = std::move(*key);
  }
  return &knownKeys[place];
}

}  // namespace

void UseService(std::shared_ptr<IKeyService> service) {
  keyService = std::move(service);
  knownKeys.clear();
}

void ReadAfresh() { knownKeys.clear(); }

Bytes Protect(ByteView secret) {
  const Home home = KeyIn(KeyService, true) != nullptr ? KeyService : KeyFile;
  // Not null: a service key was cached by the line above, and FileKey either creates a key or
  // throws.
  Bytes stored = Crypto::Seal(*KeyIn(home, true), secret);
  stored.insert(stored.begin(), home);
  return stored;
}

std::optional<Bytes> Unprotect(ByteView stored) {
  if (stored.empty()) return std::nullopt;
  try {
    const Bytes* key = KeyIn(static_cast<Home>(stored.front()), false);
    return key != nullptr ? Crypto::Open(*key, stored.subspan(1)) : std::nullopt;
  } catch (const std::filesystem::filesystem_error&) {
    return std::nullopt;
  }
}

}  // namespace Platform::KeyStore
