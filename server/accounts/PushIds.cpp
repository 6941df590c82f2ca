#include "server/accounts/PushIds.h"

namespace Plumtide::Server {
namespace {

/// Of each kind, a player is known by the devices that linked themselves last. Others have long been replaced.
constexpr std::size_t MostOfAKind = 8;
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
  for (const Account* holder : _store->FindByExternalIdentifier(kind, identifier)) names.Add(holder->Name);
  const bool isKnown = !names.Elements().empty();
  return Json::Object({{"Known", isKnown}, {"Usernames", isKnown ? names : Json()}});
}

Json PushIds::Link(Account& caller, const WebRequest& request) {
  const std::string& kind = request.Path.at(3);
  const std::string identifier = request.Field("identifier");
  if (!IsKnownKind(kind) || identifier.empty() || identifier.size() > 128) return Json::Object({{"Result", false}});
  std::vector<std::string>& known = caller.ExternalIdentifiers[kind];
  std::erase(known, identifier);
  known.push_back(identifier);
  if (known.size() > MostOfAKind) known.erase(known.begin(), known.end() - MostOfAKind);
  return Json::Object({{"Result", true}});
}

}  // namespace Plumtide::Server
