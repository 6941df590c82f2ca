#pragma once

#include <optional>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::Core::PersistenceData {

/// Keeps one object of each type in a file of the data folder. Failures are logged, never thrown.
///
/// A stored type is a described record that names its file, and that says so if it holds a password or a token:
///
///   static constexpr std::string_view StoredName = "CV.Framework.Login.Domain.WebInfo";
///   static constexpr bool StoredEncrypted = true;
class IPersistenceDataService {
 public:
  virtual ~IPersistenceDataService() = default;

  /// Nothing if none is stored, or if its file cannot be read.
  template <class T>
  std::optional<T> TryLoad() {
    std::optional<T> data;
    Read(FileOf<T>(), {Lifetime::Forever(), [&data](const Json& json) { FromJson(json, data); }});
    return data;
  }

  /// If it fails, what was stored before is still there.
  template <class T>
  void Save(const T& data) {
    Write(FileOf<T>(), {Lifetime::Forever(), [&data] { return ToJson(data); }});
  }

  template <class T>
  void Clear() {
    Delete(FileOf<T>());
  }

 protected:
  struct StoredFile {
    std::string_view Name;
    bool IsEncrypted;
  };

  // The conversions run inside these, so that their failures are handled like those of the file.
  virtual void Read(StoredFile file, const Callback<void(const Json&)>& convert) = 0;
  virtual void Write(StoredFile file, const Callback<Json()>& convert) = 0;
  virtual void Delete(StoredFile file) = 0;

 private:
  template <class T>
  static constexpr StoredFile FileOf() {
    constexpr bool encrypted = requires { requires T::StoredEncrypted; };
    return {T::StoredName, encrypted};
  }
};

}  // namespace CV::Framework::Core::PersistenceData
