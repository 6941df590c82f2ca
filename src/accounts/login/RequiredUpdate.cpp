#include "accounts/login/RequiredUpdate.h"

#include <optional>
#include <vector>

#include "platform/core/EngineLog.h"
#include "platform/text/Numbers.h"

namespace CV::Framework::Login {
namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  std::vector<int> fields;
  for (const std::string& piece : Split(text, '.')) {
    const auto field = TryParse<int>(piece);
    if (!field || *field < 0) return std::nullopt;
    fields.push_back(*field);
  }
  if (fields.size() < 2 || fields.size() > 4) return std::nullopt;
  return fields;
}

}  // namespace

bool MeetsRequiredMinClientVersion(std::string_view version, std::string_view minVersion) {
  if (minVersion.empty()) return true;
  const auto own = ParseVersion(version);
  const auto required = ParseVersion(minVersion);
  if (own && required) return *own >= *required;
  EngineLog::Error(fmt::format("Can't parse versions: version: '{}' minVersion: '{}'", version, minVersion));
  return true;
}

void ShowUpdateRequiredDialog(Lifetime) {
  // TODO(dialogs): open the dialog
}

}  // namespace CV::Framework::Login
