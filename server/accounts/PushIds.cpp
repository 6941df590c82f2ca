#include "server/accounts/PushIds.h"

namespace Plumtide::Server {
namespace {

constexpr std::string_view KnownKinds[]{"idfa", "oneSignal", "iosGameCenter", "googlePlayGames", "editorGameCenter"};

bool IsKnownKind(std::string_view kind) { return std::ranges::find(KnownKinds, kind) != std::end(KnownKinds); }

}  // namespace

void PushIds::Initialize() {
  // A device asks before it has a token, so this one needs none.
  _web->On("GET externalidentifier/*/party/*/usernames", this, &PushIds::Usernames);
  _web->On("POST users/{user}/externalIdentifiers/*", this, &PushIds::Link);
}

Json PushIds::Usernames(const WebRequest& request) {
  const std::string& identifier = request.Path.at(1);
  const std::string& kind = request.Path.at(3);
  Json names = Json::Array();
  for (const auto& [id, account] : _store->All()) {
    const auto known = account.ExternalIdentifiers.find(kind);
    if (known != account.ExternalIdentifiers.end() && known->second.contains(identifier)) names.Add(account.Name);
  }
  const bool isKnown = !names.Elements().empty();
  return Json::Object({{"Known", isKnown}, {"Usernames", isKnown ? names : Json()}});
}

Json PushIds::Link(Account& caller, const WebRequest& request) {
  const std::string& kind = request.Path.at(3);
  const std::string identifier = request.Field("identifier");
  if (!IsKnownKind(kind) || identifier.empty() || identifier.size() > 128) return Json::Object({{"Result", false}});
  caller.ExternalIdentifiers[kind].insert(identifier);
  return Json::Object({{"Result", true}});
}

}  // namespace Plumtide::Server
