/*
 * Finds the update address through one replaceable function that is kept for the whole process.
 */
#include "framework/core/application/AppUpdateUrlResolver.h"

#include "platform/host/Application.h"
#include "platform/json/ConfigAsset.h"

namespace CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver {
namespace {

Callback<std::string()>& GetUrlFunc() {
  // Built on the first call, so Resolve works whether or not Init came before it.
  static Callback<std::string()> function(Lifetime::Forever(), DefaultUrl);
  return function;
}

}  // namespace

void Init(Callback<std::string()> getUrlFunc) { GetUrlFunc() = std::move(getUrlFunc); }

// An empty function tests false and is not called.
std::optional<std::string> Resolve() { return GetUrlFunc() ? std::optional(GetUrlFunc()()) : std::nullopt; }

std::string DefaultUrl() {
#ifdef __ANDROID__
  return "https://play.google.com/store/apps/details?id=" + Application::Identifier();
#else
  // A missing asset is replaced by a default Json, so the lookup still has a value to index.
  return FromJson<std::string>(ReadConfigAsset("Settings/CV Core/AppSettings").value_or(Json())["WebSiteUrl"]);
#endif
}

}  // namespace CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver
