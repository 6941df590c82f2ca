/*
 * Asks the web for the platform config and then for a suggested room, before a game server socket
 * is opened. The first state stores the config, applies the feature switches and checks the
 * client's version; the second stores the suggested port. ConnectToGameServerStateBehavior later
 * looks that port up in the stored room list. Overrides in the connection config bypass these
 * requests, and a failed request fires ConnectToWebFailed with a reason in LoginModel.
 */
#include "accounts/login/states/RoomStates.h"

#include "accounts/login/LoginFunnelSignals.h"
#include "accounts/login/LoginLogType.h"
#include "accounts/login/RequiredUpdate.h"
#include "accounts/web/LoginWebSignals.h"
#include "accounts/web/PlatformConfigProxy.h"
#include "framework/core/features/FeaturesConfig.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Application.h"

using CV::Framework::Login::Rest::Requests::SuggestedRoomRequestSignal;
using CV::Framework::Login::Rest::Response::SuggestedRoomResponseSignal;
using CV::Framework::Login2::Timer;
using CV::Framework::Login2::Events::QueryPlatformConfigStateEntryEventSignal;
using CV::Framework::Login2::Events::QueryPlatformConfigStateExitEventSignal;
using CV::Framework::Login2::Events::QuerySuggestedRoomStateEntryEventSignal;
using CV::Framework::Login2::Events::QuerySuggestedRoomStateExitEventSignal;

namespace CV::Framework::Login::Login2 {
namespace {

void ApplyFeatures(const FeatureStates& states) {
  // The inbox is on whatever the server says of it.
  std::map<Feature, bool> features{{Feature::Inbox, true}};
  // A switch that the server leaves out stays out of the map and falls under the handling passed
  // to Init. With Payment false and the rest unset, the map holds only Inbox on and Payments off.
  const auto add = [&](Feature feature, std::optional<bool> state) {
    if (state) features[feature] = *state;
  };
  add(Feature::Payments, states.Payment);
  add(Feature::Rename, states.Rename);
  add(Feature::FriendList, states.FriendList);
  add(Feature::RewardedVideo, states.RewardedVideo);
  add(Feature::Missions, states.Missions);
  FeaturesConfig::Init(features, NonExistentFeatureHandling::Enabled);
}

}  // namespace

void QueryPlatformConfigStateBehavior::OnEntry() {
  SignalSender->SendEmpty<QueryPlatformConfigStateEntryEventSignal>();
  Timer.Reset();
  LoginModel->UpdateRequired = false;
  // The host is already known, so no room list is requested, and the exit event reports success
  // with a duration of 0.
  if (LoginModel->ConnectionConfig->IsSuggestedRoomHostOverridden()) return Finish(0);
  Query();
}

Task<> QueryPlatformConfigStateBehavior::Query() {
  const auto reply = co_await _platformConfigProxy->RequestConfig();
  if (reply.Value) co_return Accept(*reply.Value);

  // Relies on a reply without a Value having an Error.
  const std::string error = reply.Error->ToString();
  EngineLog::Error(error);
  SignalSender->Send(QueryPlatformConfigStateExitEventSignal{.Duration = Timer.ElapsedTime(), .Error = error});
  FailWith(Domain::WebLoginFailedReason::LoginFailedWebIsUnreachable, LoginTrigger::ConnectToWebFailed);
}

void QueryPlatformConfigStateBehavior::Accept(const GameConfig& config) {
  // Stored before the version check, so the config is in the model even for a client that is
  // turned away.
  LoginModel->GameConfig = config;
  ApplyFeatures(config.FeatureStates.value_or(FeatureStates()));
  if (!MeetsRequiredMinClientVersion(Application::Version(), config.MinClientVersion)) {
    LoginModel->UpdateRequired = true;
    // Returns without an exit event or a trigger, and that is what holds the flow in this state.
    return ShowUpdateRequiredDialog(this);
  }
  Finish(Timer.ElapsedTime());
}

void QueryPlatformConfigStateBehavior::Finish(float duration) {
  SignalSender->Send(QueryPlatformConfigStateExitEventSignal{.Success = true, .Duration = duration});
  Fire(LoginTrigger::QuerySuggestedRoom);
}

void QuerySuggestedRoomStateBehavior::OnEntry() {
  Timer.Reset();
  SignalSender->SendEmpty<QuerySuggestedRoomStateEntryEventSignal>();
  if (LoginModel->ConnectionConfig->IsSuggestedRoomOverridden()) {
    // The exit event is sent here too, so that each entry event has its counterpart when the query
    // is skipped.
    SignalSender->Send(QuerySuggestedRoomStateExitEventSignal{.Success = true});
    return Fire(LoginTrigger::ConnectToGameServer);
  }
  // Subscribed before the request goes out, so that a prompt response is not missed.
  SignalSubscriber->Subscribe(WhileCurrent, this, &QuerySuggestedRoomStateBehavior::OnResponse);
  SignalSender->SendEmpty<SuggestedRoomRequestSignal>();
}

void QuerySuggestedRoomStateBehavior::OnResponse(const SuggestedRoomResponseSignal& response) {
  std::optional<std::string> error;
  if (response.ErrorInfo) error = response.ErrorInfo->ToString();
  SignalSender->Send(QuerySuggestedRoomStateExitEventSignal{
      .Success = response.Success, .Duration = Timer.ElapsedTime(), .Error = error});

  // A success without a port stores 0, which matches no room unless one is listed under 0, so
  // ChooseRoom falls back to the first. A failure also stores 0, so no older suggestion survives.
  LoginModel->SuggestedRoom = response.Success ? response.Port.value_or(0) : 0;
  if (response.Success) return Fire(LoginTrigger::ConnectToGameServer);
  CVLog::LogError(LoginLogType::General, "Query suggested room error: {0}", error.value_or(""));
  // Whatever the error was, this reason is one that RejectsCredentials accepts, so handling the
  // failure also clears the cached flag.
  FailWith(Domain::WebLoginFailedReason::LoginFailedAccessTokenExpired, LoginTrigger::ConnectToWebFailed);
}

}  // namespace CV::Framework::Login::Login2
