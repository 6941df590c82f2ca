#pragma once

#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/container/Inject.h"
#include "platform/core/Bytes.h"

namespace CV::Framework::Core::PersistenceData::Serializers {

/// The byte layout of the stored files.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual Bytes Serialize(const Json& data) const = 0;
  /// Throws for bytes that it did not write.
  virtual Json Deserialize(ByteView bytes) const = 0;
};

/// The base of a byte layout: it has only to turn an object into bytes and back.
class Serializer : public ISerializer {
 public:
  DESCRIBE_BASES(Serializer, ISerializer)

  Bytes Serialize(const Json& data) const override { return OnSerialize(data); }
  Json Deserialize(ByteView bytes) const override { return OnDeserialize(bytes); }

 protected:
  virtual Bytes OnSerialize(const Json& data) const = 0;
  virtual Json OnDeserialize(ByteView bytes) const = 0;
};

/// Compressed JSON. It describes itself, so a type may gain members, and its checksum gives damage away.
class BinarySerializer final : public Serializer {
 public:
  DESCRIBE_BASES(BinarySerializer, Serializer)

 protected:
  Bytes OnSerialize(const Json& data) const override;
  Json OnDeserialize(ByteView bytes) const override;
};

}  // namespace CV::Framework::Core::PersistenceData::Serializers

namespace CV::Framework::Core::PersistenceData {

class PersistenceDataService final : public IPersistenceDataService {
 public:
  DESCRIBE_BASES(PersistenceDataService, IPersistenceDataService)

 private:
  void Read(StoredFile file, const Callback<void(const Json&)>& convert) override;
  void Write(StoredFile file, const Callback<Json()>& convert) override;
  void Delete(StoredFile file) override;

  Inject<Serializers::ISerializer> _serializer;
};

/// Binds the persistence service, made at the start, and its serializer, which only the service sees.
struct DefaultPersistenceDataInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Core::PersistenceData
