#pragma once

// What the tutorial binds into the scenes of its rounds, in place of the services of live play.

#include "platform/container/Container.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/FtueGameService.h"
#include "tutorial/rounds/FtueResultService.h"

namespace Plumtide::Services::FTUE {

using SceneInstaller = Callback<void(Container&)>;

/// The round of that config with its result holder. Neither belongs to the scene: the round's results scene is given
/// both, so their lifetimes outlast the scene that made them.
template <class Config>
void BindRoundServices(Container& scene) {
  scene.Bind<Config>();
  scene.BindInstance(Make<FtueResultService>());
  scene.BindInstance(scene.Create<FtueGameService>());
}

void BindFirstGameServices(Container& scene);
/// The lobby, and the second round, which is dealt there but not played.
void BindCardSelectionServices(Container& lobby);
void BindSecondGameServices(Container& scene);

/// Passes the round's services on from its scene to its results scene, with a new config of that round.
template <class Config>
SceneInstaller CarryRoundToResults(Container& roundScene) {
  const auto round = roundScene.Resolve<FtueGameService>();
  const auto results = roundScene.Resolve<FtueResultService>();
  return {Lifetime::Forever(), [round, results](Container& resultsScene) {
            resultsScene.Bind<Config>();
            resultsScene.BindInstance(results);
            resultsScene.BindInstance(round);
            // What the round has not asked for yet now comes from the results scene.
            resultsScene.InjectInto(*round);
          }};
}

}  // namespace Plumtide::Services::FTUE
