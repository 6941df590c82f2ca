#include "support/journey/Journey.h"

#include "app/connection/IConnectionMonitorService.h"
#include "bootstrap/GlobalInstaller.h"
#include "clubhouse/sections/SectionConfigHelper.h"
#include "framework/core/shared/IUserModel.h"
#include "net/connection/NetworkConfig.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/Scene.h"

namespace Testing {

using namespace Plumtide;

Journey::~Journey() {
  Quit();
  ClearConfigOverrides();
}

void Journey::Launch(const Overrides& overrides) {
  OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", _webUrl);
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", _socketTemplate);
  Stage& stage = _stage.emplace(StageOptions{.DrawsFrames = drawsFrames});
  StartProject(overrides ? Callback<void(Container&)>(&stage, overrides) : nullptr);
}

void Journey::Arrive(const Overrides& overrides) {
  Launch(overrides);
  WaitForState(AppState::Clubhouse);
  WaitUntilOnline();
  player.WaitUntilGone("sceneCover");
}

void Journey::Quit() {
  _stage.reset();
  // A real game takes these with it when its process ends.
  Services::Clubhouse::SectionConfigHelper::ClearAll();
  StepFrames(2);
}

AppState Journey::State() const { return *Get<Services::AppStates::IAppStateService>().CurrentState(); }

void Journey::WaitForState(AppState state, Seconds limit) const {
  if (StepUntil([&] { return State() == state; }, limit)) return;
  throw std::runtime_error(fmt::format("The game is still in {}, not in {}", State(), state));
}

void Journey::WaitUntilOnline() const {
  const auto& monitor = Get<Services::Connection::IConnectionMonitorService>();
  if (!StepUntil([&] { return *monitor.IsConnectedAndLoggedIn(); })) throw std::runtime_error("The game is offline");
}

int Journey::UserId() const { return *Get<IUserModel>().UserId(); }

Container& Journey::ActiveContainer() { return *Scene::Active()->GetContainer(); }

}  // namespace Testing
