/*
 * Adapts the framework's loading tasks to the game: progress text comes from localisation, and a
 * first-run player can be signed in as a guest. The factory at the end hands out these variants in
 * place of the framework's. When the login wait ends at WaitForSignInWeb, OnFinishedWaiting asks
 * WantsGuest and, on a yes, returns the result of CreateGuest.
 */
#include "app/preloading/PTDLoadingTasks.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/login/LoginFlowSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/text/Strings.h"
#include "tutorial/IFtueService.h"

using CV::Framework::SharedModels::Login::LoginState;

namespace Plumtide::Scenes::Preloading::Domain {
namespace {

struct PreLoginConfig {
  // This default also applies when no remote config can be read, so guests are created unless the
  // config turns them off.
  bool ForceRunFtueForNewUsers = true;
  DESCRIBE(PreLoginConfig, (), (ForceRunFtueForNewUsers))
};

}  // namespace
}  // namespace Plumtide::Scenes::Preloading::Domain

using Plumtide::Scenes::Preloading::Domain::PreLoginConfig;

namespace Plumtide::Scenes::Preloading {
namespace {

namespace Login = CV::Framework::Login;
using enum SplashScreen::SplashScreenLogType;

constexpr auto PreLoginConfigKey = "plumtide_prelogin_config";

}  // namespace

namespace Factories {

PTDDownloadFile::PTDDownloadFile(std::string id, Loader loader)
    : DownloadFile(std::move(id), loader, /*loadToMemory=*/true) {
  // From the smallest unit to the largest, looked up once when the download is built.
  SpeedUnitStrings = {Localize("lbl_bytes"),     Localize("lbl_kilobytes"),  Localize("lbl_megabytes"),
                      Localize("lbl_gigabytes"), Localize("lbl_terrabytes"), Localize("lbl_petabytes")};
}

std::string PTDDownloadFile::NotifyNothingToDownload() const { return Localize("loadingscreen_checking_assets"); }

std::string PTDDownloadFile::BuildProgressText(const Figures& figures) const {
  // Argument {1} follows both amounts: if lbl_mb reads MB, 3 of 12 megabytes at speed 5 and unit
  // KB end in "3MB/12MB 5 KB".
  return fmt::format("{0} {2}{1}/{3}{1} {4} {5}", Localize("loadingscreen_downloading_assets"), Localize("lbl_mb"),
                     figures.DownloadedMegabytes, figures.TotalMegabytes, figures.Speed, figures.SpeedUnit);
}

std::string PTDLoginManagerInitializeAndRestoreProgress::GetTitleForState(LoginState loginState) const {
  const bool hasText = loginState != LoginState::StartFastReconnect && loginState != LoginState::FastReconnect &&
                       loginState != LoginState::Disconnected;
  // A state that gets this far needs a key of its own: one that formats as WaitForSignInWeb looks
  // up loadingscreen_waitforsigninweb.
  return hasText ? Localize(ToLower(fmt::format("loadingscreen_{}", loginState))) : "";
}

Task<bool> PTDLoginManagerInitializeAndRestoreProgress::OnFinishedWaiting() {
  // The state is tested first, so the first-run check and its log line are skipped when the login
  // is not waiting for a sign-in.
  return State() == LoginState::WaitForSignInWeb && WantsGuest() ? CreateGuest() : FromResult(true);
}

bool PTDLoginManagerInitializeAndRestoreProgress::WantsGuest() const {
  const bool isFirstRun = _ftueService->IsFirstRun();
  CVLog::Log(SplashScreenLoading, "Is FTUE first run: {0}", isFirstRun ? "True" : "False");
  if (!isFirstRun) return false;
  const auto config = _remoteConfigManager->Deserialize<PreLoginConfig>(PreLoginConfigKey);
  return config.value_or(PreLoginConfig()).ForceRunFtueForNewUsers;
}

Task<bool> PTDLoginManagerInitializeAndRestoreProgress::CreateGuest() {
  Show("Creating guest", GetProgressForState(LoginState::CheckForStoredLoginCredentials));
  const Scope listening(this);
  bool hasError = false;
  // Subscribing before CreateGuestUser catches an error raised during the call itself. The scope
  // ties the subscription to this coroutine, as the handler writes to a local variable.
  LoginManager->ErrorOccurredEvent.Subscribe(listening, [&hasError] { hasError = true; });
  // An error alone is not a refusal: once the state has left WaitForSignInWeb, HasOutcome decides
  // when the wait ends.
  const auto isRefused = [&] { return hasError && State() == LoginState::WaitForSignInWeb; };

  LoginManager->CreateGuestUser({});
  CVLog::Log(SplashScreenLoading, "Start awaiting create guest");
  const bool isAtRest = co_await AwaitLogin([&] { return HasOutcome() || isRefused(); });
  CVLog::Log(SplashScreenLoading, "Finished awaiting create guest");
  if (!isAtRest) co_return false;

  if (isRefused()) {
    // The login has not moved, so nobody else would offer the player to try again.
    const Login::LoginFailedReason reason(Login::Domain::WebLoginFailedReason::LoginFailedWebIsUnreachable);
    SignalSender->Send(Login::Login2::Signals::LostConnectionToServerSignal{.LoginFailedReason = reason});
    co_return false;
  }
  // Other outcomes also return true, but are not reported to the tutorial service as a login.
  if (State() == LoginState::SignedInGameServerIdle) _ftueService->TriggeredLogin();
  co_return true;
}

}  // namespace Factories

std::shared_ptr<SplashScreen::Preloading::Domain::LoginManagerInitializeAndRestoreProgress>
PTDLoadingProgressElementFactory::GetLoginManagerInitializeAndRestoreProgressElement() {
  return Make<Factories::PTDLoginManagerInitializeAndRestoreProgress>();
}

std::shared_ptr<SplashScreen::Preloading::Domain::DownloadFile> PTDLoadingProgressElementFactory::CreateDownload(
    std::string path, SplashScreen::Preloading::Domain::DownloadFile::Loader loader, bool) {
  return Make<Factories::PTDDownloadFile>(std::move(path), loader);
}

}  // namespace Plumtide::Scenes::Preloading
