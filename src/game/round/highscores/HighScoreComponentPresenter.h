#pragma once

#include "game/round/highscores/HighScoreComponentView.h"
#include "platform/container/Lifecycle.h"

namespace Plumtide::Services::Game {
class IGameServiceModel;
namespace Domain {
struct BingoRankData;
}  // namespace Domain
}  // namespace Plumtide::Services::Game
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Scenes::Game {

/// Takes each rank that the round reports into the high scores, marking the player's own and the prize winners.
class HighScoreComponentPresenter final
    : public Engine::Core::PanelPresenter<HighScoreComponentView, HighScoreComponentModel>,
      public IInitializable {
 public:
  using PanelPresenter::PanelPresenter;

  /// Runs when the container injects the presenter. Ranks won before a rejoin come first.
  void Initialize() override;

 private:
  void OnInjected() override { Initialize(); }
  void OnDispose() override { _bingoCallSubscription.End(); }
  void Add(int rank, const Services::Game::Domain::BingoRankData& data);

  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<Plumtide::Profile::IPTDProfileModel> _profileModel;
  Scope _bingoCallSubscription{this};
};

}  // namespace Plumtide::Scenes::Game
