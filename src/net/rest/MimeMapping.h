#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Namespaces.h"

namespace CV::Framework::HttpClient::Utils {

namespace MimeMapping {

/// The media type of a file by its extension, in any case; "application/octet-stream" for an unknown one.
std::string GetMimeMapping(std::string_view fileName);

}  // namespace MimeMapping

/// A table from extension to media type that is filled at its first lookup. For any thread.
class MimeMappingDictionaryBase {
 public:
  virtual ~MimeMappingDictionaryBase() = default;

  std::string GetMimeMapping(std::string_view fileName);

 protected:
  virtual void PopulateMappings() = 0;
  /// The extension has its leading dot. Throws `std::invalid_argument` for one that is there already.
  void AddMapping(std::string_view fileExtension, std::string_view mimeType);

 private:
  std::unordered_map<std::string, std::string> _mappings;
  std::once_flag _isInitialized;
};

class MimeMappingDictionaryClassic final : public MimeMappingDictionaryBase {
  void PopulateMappings() override;
};

}  // namespace CV::Framework::HttpClient::Utils
