/*
 * Gives the application states their common reactions and their ways of changing scenes. Between
 * OnEntry and OnExit the subscriptions in Visit turn LogoutSync or a reconnect request into the
 * Reconnect trigger, and a lost connection into cancelled requests. The prepared switches run
 * through PreparedSwitch, which loads the scene, leaves the last step to a callback and undoes the
 * load if that step throws. The instant switches bypass it and pass exceptions on, apart from the
 * busy case that InstantSwitchUnlessBusy catches.
 */
#include "app/states/AppStateBehavior.h"

#include <algorithm>
#include <array>

#include "accounts/login/ILoginManager.h"
#include "accounts/messages/LoginMessages.h"
#include "clubhouse/sections/domain/SectionConfigHelper.h"
#include "engine/connection/ProjectSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/logging/PTDLogType.h"
#include "game/lobby/ILobbyService.h"
#include "ui/toasts/ErrorToastData.h"

using CV::Framework::Login::PlatformClient::Messages::Sync::LogoutSync;
using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {
namespace {

// Has no false result: a load that cannot be finished shows as an exception from FinishLoad.
Task<bool> FinishWhen(std::shared_ptr<Engine::PTDScene> scene, Callback<bool()> isReady, CancellationToken token) {
  co_await scene->FinishLoad(/*seamless=*/false, std::move(isReady), std::move(token));
  co_return true;
}

}  // namespace

void AppStateBehavior::OnEntry() {
  SignalSubscriber->Subscribe<Scenes::Project::Signals::LogoutSignal>(Visit, this,
                                                                      &AppStateBehavior::LogoutSignalHandler);
  SignalSubscriber->Subscribe<Scenes::Project::Signals::ReconnectSignal>(Visit, this,
                                                                         &AppStateBehavior::ReconnectSignalHandler);
  MessageSubscriber->Subscribe<LogoutSync>(Visit, this, &AppStateBehavior::LogoutHandler);
  // The current value is delivered on subscribing, so with the connection already lost
  // HandleLostConnection runs inside this call, before the rest of an overriding OnEntry.
  ConnectionMonitorService->IsLostConnection().Subscribe(Visit,
                                                         [this](bool isLost) { OnLostConnectionChanged(isLost); });
}

void AppStateBehavior::OnExit() { Visit.Renew(); }

// Fires no trigger itself; the change of state follows when LogoutSync arrives at LogoutHandler.
void AppStateBehavior::LogoutSignalHandler() {
  _loginManager->SignOut();
  SignalSender->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  Clubhouse::SectionConfigHelper::ClearAll();
}

Task<> AppStateBehavior::ReconnectSignalHandler() {
  while (SceneLoader->SceneLoading()) co_await NextFrame();
  // Reached once no scene is loading. The clear signal goes out before the trigger, while the
  // machine is still in this state.
  SignalSender->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  Fire(AppTrigger::Reconnect);
}

void AppStateBehavior::OnLostConnectionChanged(bool isLost) {
  if (!isLost) return;
  // Renewing cancels the tokens given out so far and leaves the scope ready for new ones, which
  // HandleLostConnection may request.
  _tokenSources.Renew();
  HandleLostConnection();
}

CancellationToken AppStateBehavior::GetCancellationTimeoutToken(Seconds timeout) {
  // NoTimeout is -1s and takes the second branch, as zero would; RequestTimeout gives a token that
  // expires after 5 seconds.
  return timeout > 0s ? _tokenSources.Token(timeout) : _tokenSources.Token();
}

Task<bool> AppStateBehavior::PreparedSwitch(SceneRequest request, Callback<Task<bool>(ScenePtr)> finish,
                                            Report finished) {
  ScenePtr scene;
  bool anotherLoad = false;
  try {
    scene = co_await SceneLoader->GetScene(request.SceneName, request.Token, /*seamless=*/false, request.ExtraBindings,
                                           Engine::ContainerMode::None, request.ExtraBindingsLate);
    // Success leaves from here without calling finished, so a caller that wants it reported does
    // so itself, as SwitchToLobby does.
    co_return co_await finish(scene);
  } catch (const std::exception& error) {
    if (request.LogsException) CVLog::LogException(error);
    LogFailedLoad(scene, error.what());
    // C++ forbids co_await in a handler, so the cause is kept in a flag and the undoing follows
    // below.
    anotherLoad = dynamic_cast<const Engine::BusyException*>(&error) != nullptr;
  }
  // scene is still null if GetScene itself threw, and then there is nothing to cancel. The
  // cancelling comes before the report.
  if (scene) co_await scene->CancelLoad();
  finished(false);
  if (request.SaysFailure && !anotherLoad) request.SaysFailure();
  co_return false;
}

void AppStateBehavior::LogFailedLoad(const ScenePtr& scene, std::string_view error) {
  CVLog::LogError(PTDLogType::SceneLoader, "Scene {0} was not loaded. Exception: {1}",
                  scene ? scene->SceneName : "unknown", error);
}

Task<bool> AppStateBehavior::SwitchWhen(SceneRequest request, Callback<bool()> isReady, Report finished) {
  // Copies the token now, because request is moved away in the return below.
  const auto finish = [isReady, token = request.Token](ScenePtr scene) {
    return FinishWhen(std::move(scene), isReady, token);
  };
  return PreparedSwitch(std::move(request), {this, finish}, std::move(finished));
}

Task<bool> AppStateBehavior::SwitchToClubhouse(CancellationToken token, Report finished) {
  return SwitchWhenReady<ClubhouseLoadedSignal>({SceneNamesConfig->ClubhouseSceneName(), std::move(token)},
                                                std::move(finished));
}

Task<bool> AppStateBehavior::SwitchToLobby(std::int64_t gameModeId, IfLoadEnded ifLoadEnded, Report finished) {
  // One token covers the load and the server's answer, so both share the five seconds.
  const CancellationToken token = GetCancellationTimeoutToken(RequestTimeout);
  const auto finish = [=, this](ScenePtr scene) {
    return EnterLobby(std::move(scene), gameModeId, ifLoadEnded, token);
  };
  // A lost connection or leaving this state (a sign-out, another account) has called the request off: the lobby has
  // not failed then.
  const auto says = [this, calledOff = std::array{Visit.Token(), _tokenSources.Token()}] {
    // Neither token has a time limit, so a request that ran out of its 5 seconds still gets the
    // toast. They were taken before the load, as tokens taken after a renewal would not show the
    // cancelling.
    if (std::ranges::none_of(calledOff, &CancellationToken::IsCancellationRequested)) SayLobbyDidNotCome();
  };
  const bool entered = co_await PreparedSwitch(
      {.SceneName = SceneNamesConfig->LobbySceneName(), .Token = token, .SaysFailure = {this, says}}, {this, finish},
      finished);
  if (entered) finished(true);
  co_return entered;
}

void AppStateBehavior::SayLobbyDidNotCome() const {
  // Offline, the connection's own signs say why.
  if (!IsOnline()) return;
  // It comes over the scene that the player is back in; a scene without toasts shows none.
  if (const auto toasts = Engine::Core::DynamicInjection::TryResolve<IToastManager>()) {
    toasts->OpenToast(ErrorToastData("error_toaster_internalerror", true));
  }
}

Task<bool> AppStateBehavior::EnterLobby(ScenePtr scene, std::int64_t gameModeId, IfLoadEnded ifLoadEnded,
                                        CancellationToken token) {
  co_await LobbyService->EnterLobby(gameModeId, token);
  // The load may have ended while the server was being asked. If it still runs, it is finished
  // with an empty readiness check; otherwise LoadAgain fetches the lobby anew below.
  if (SceneLoader->LoadInProgress()) co_return co_await FinishWhen(scene, {}, token);
  if (ifLoadEnded == IfLoadEnded::GiveUp) co_return false;
  co_await Engine::InstantlyFinishLoad(SceneLoader->GetScene(SceneNamesConfig->LobbySceneName(), token));
  co_return true;
}

Task<> AppStateBehavior::InstantSwitch(std::string sceneName, bool seamless, Installer extraBindings) {
  return Engine::InstantlyFinishLoad(
      SceneLoader->GetScene(std::move(sceneName), {}, seamless, std::move(extraBindings)), seamless);
}

Task<bool> AppStateBehavior::InstantSwitchUnlessBusy(std::string sceneName, Installer extraBindings) {
  try {
    // sceneName is copied, since the handler still needs it. Exceptions other than BusyException
    // go on to the awaiter.
    co_await InstantSwitch(sceneName, /*seamless=*/false, std::move(extraBindings));
    co_return true;
  } catch (const Engine::BusyException&) {
    CVLog::LogError(PTDLogType::SceneLoader, "Cant load scene{0}", sceneName);
    co_return false;
  }
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
