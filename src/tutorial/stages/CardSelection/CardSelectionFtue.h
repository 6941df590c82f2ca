#pragma once

#include <memory>
#include <string>

#include "platform/math/Curve.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::Lobby {
class CardSelectionPanelView;
class LobbyScreenPresenter;
class ILobbyUIMapper;
}  // namespace Plumtide::Scenes::Lobby
namespace Plumtide::Services::FTUE {
class FtueLobbyService;
class IFtueManager;
}  // namespace Plumtide::Services::FTUE

namespace Plumtide::Scenes::FTUE::CardSelection::UI {

class CardSelectionFtueModel final : public FtueControllerModel {};

class CardSelectionFtueView final : public FtueControllerView<CardSelectionFtueModel> {
 public:
  /// How the players of the simulated matchmaking come in, from the first to the last.
  const Curve& PlayerCountCurve() const { return *_playerCountCurve; }

 private:
  Wired<Curve> _playerCountCurve{this, "playerCountCurve", {}};
};

/// Teaches the lobby by three taps: a pack of cards, the power-ups, and Play. The stage ends when the tutorial's lobby
/// has counted its players in, and the second scripted round can start.
class CardSelectionFtuePresenter final : public FtueControllerPresenter<CardSelectionFtueView, CardSelectionFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  /// Hands the lobby the end of its countdown and its curve, then plays.
  void StartSequence() override;
  /// The countdown's end.
  void StartFtueGame();

 private:
  Ref<Node> HandParent() const override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;
  Routine PlaySequence() override;

  Routine KeepBuyButtonDisabled(Ref<Lobby::CardSelectionPanelView> panel);
  Routine KeepScrollNotInteractable(Ref<Lobby::CardSelectionPanelView> panel);
  bool HasLobbyScreen() const;

  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Services::FTUE::FtueLobbyService> _lobbyService;
  Inject<Lobby::ILobbyUIMapper> _lobbyUiMapper;

  std::shared_ptr<Lobby::LobbyScreenPresenter> _lobbyScreenPresenter;
};

}  // namespace Plumtide::Scenes::FTUE::CardSelection::UI
