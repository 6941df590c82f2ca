/*
 * Decides whether the client's version is new enough, and keeps a dialog in front of the player if
 * it is not. Versions are compared as lists of numbers, and the dialog schedules its own reopening
 * after each press of its button.
 */
#include "accounts/login/RequiredUpdate.h"

#include <optional>
#include <vector>

#include "engine/core/DynamicInjection.h"
#include "framework/core/application/AppUpdateUrlResolver.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/core/EngineLog.h"
#include "platform/core/ScheduledCall.h"
#include "platform/device/Browser.h"
#include "platform/host/Application.h"
#include "platform/text/Numbers.h"
#include "ui/dialogs/DialogController.h"

namespace CV::Framework::Login {
namespace {

// Gives nothing if any field is not a number or is negative, or if the count of fields is wrong:
// "1.2.x" and "5" both fail, while "1.10.0" becomes {1, 10, 0}.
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
  // Vectors compare field by field as numbers, so 1.10.0 meets a minimum of 1.9.5 because 10 > 9,
  // although it would sort lower as text.
  if (own && required) return *own >= *required;
  EngineLog::Error(fmt::format("Can't parse versions: version: '{}' minVersion: '{}'", version, minVersion));
  // An unreadable version on either side lets the player in and leaves only the log entry.
  return true;
}

void ShowUpdateRequiredDialog(Lifetime owner) {
  const auto windows = Plumtide::Engine::Core::DynamicInjection::TryResolve<IWindowManager>();
  if (!windows) return;
  const auto dialog =
      UI::Dialog::Configuration::DialogParameters()
          .WithTitle("UPDATE REQUIRED")
          .WithMessage(Application::ProductName() + " needs an update! To use this app, download the latest version.")
          .WithCloseButtonActive(false)
          .WithCloseOnClickOutside(false)
          .WithButton("UPDATE");
  windows->Open<UI::DialogController>(dialog)->SetResultCallback(
      {owner, [owner](UI::DialogButton button) {
         if (button != UI::DialogButton::First) return;
         const std::string url = Core::ApplicationInfo::AppUpdateUrlResolver::Resolve().value_or("");
         if (url.empty()) {
           EngineLog::Warning("app url is empty");
         } else {
           Browser::OpenUrl(url);
         }
         // Reopening is scheduled rather than called directly, so the new dialog does not open
         // inside the result callback of the old one. It happens even if no url was found.
         After(0s, {owner, [owner] { ShowUpdateRequiredDialog(owner); }});
       }});
}

}  // namespace CV::Framework::Login
