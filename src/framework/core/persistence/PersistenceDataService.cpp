/*
 * Stores an object as JSON text, compressed and, for types that ask for it, protected by the key
 * store; reading undoes these steps in reverse. The helpers report trouble by throwing, and Read,
 * Write and Delete catch and log it, so a caller sees a failed load only as a missing object.
 */
#include "framework/core/persistence/PersistenceDataService.h"

#include <filesystem>

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"

namespace CV::Framework::Core::PersistenceData {
namespace {

Bytes Decrypt(ByteView stored) {
  if (auto plain = KeyStore::Unprotect(stored)) return std::move(*plain);
  // A file that was stored in plain form is still read. Its next write protects it.
  if (Gzip::Decompress(stored)) return {stored.begin(), stored.end()};
  // Caught in Read, which logs it and leaves the caller without an object.
  throw std::runtime_error("The stored data cannot be decrypted");
}

}  // namespace

Bytes Serializers::BinarySerializer::OnSerialize(const Json& data) const {
  return Gzip::Compress(AsBytes(data.Dump()));
}

Json Serializers::BinarySerializer::OnDeserialize(ByteView bytes) const {
  const auto text = Gzip::Decompress(bytes);
  if (!text) throw std::runtime_error("The stored data is damaged");
  return Json::Parse(ToText(*text));
}

// After a failure the file itself stays until the next Write or Delete, so another Read before
// then tries it again.
void PersistenceDataService::Read(StoredFile file, const Callback<void(const Json&)>& convert) {
  const Path path = Paths::Data() / file.Name;
  // Having nothing stored yet is normal, so it gives no warning.
  if (!Files::Exists(path)) return;
  try {
    const Bytes stored = ToBytes(Files::Read(path));
    convert(_serializer->Deserialize(file.IsEncrypted ? Decrypt(stored) : stored));
  } catch (const std::exception& error) {
    // A damaged file is dropped, and written anew when its object is next saved.
    CVLog::LogWarning(LogType::PersistenceData, "The stored {0} is lost: {1}", file.Name, error.what());
  }
}

void PersistenceDataService::Write(StoredFile file, const Callback<Json()>& convert) {
  try {
    // The bytes are complete before the file is touched, so a failed conversion leaves the old
    // file as it was.
    const Bytes plain = _serializer->Serialize(convert());
    Files::Write(Paths::Data() / file.Name, ToText(file.IsEncrypted ? KeyStore::Protect(plain) : plain));
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::PersistenceData, "Save file {0}error", file.Name);
    CVLog::LogException(error);
  }
}

void PersistenceDataService::Delete(StoredFile file) {
  try {
    // A missing file is no error here: remove just returns false.
    std::filesystem::remove(Paths::Data() / file.Name);
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::PersistenceData, "Clear file {0}error", file.Name);
    CVLog::LogException(error);
  }
}

void DefaultPersistenceDataInstaller::InstallBindings(Container& container) {
  container.Bind<Serializers::BinarySerializer>().OnlyInto<PersistenceDataService>();
  container.Bind<PersistenceDataService>().NonLazy();
}

}  // namespace CV::Framework::Core::PersistenceData
