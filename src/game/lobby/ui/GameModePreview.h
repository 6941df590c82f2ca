/*
 * Declares the preview of the current game mode and the list in which one is chosen. The preview's
 * model only passes on a reference to the current mode, and its view redraws itself when that
 * changes. The list is a separate component that works on a vector of modes and reports the choice
 * through an event, so the two share no state.
 */
#pragma once

// What the current game mode is about: its name, its prize, how it is won and its patterns; and the list of modes.

#include <memory>
#include <vector>

#include "engine/views/ComponentView.h"
#include "engine/views/PanelPresenter.h"
#include "framework/config/localization/LocalizedText.h"
#include "game/modes/domain/GameModeEntity.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/patterns/GameModePreviewPatternVisualizer.h"

namespace Plumtide::Scenes::Lobby {

using GameModePtr = std::shared_ptr<Services::GameModes::Domain::GameModeEntity>;
using Generic::UI::Patterns::GameModePreviewPatternVisualizer;
using Generic::UI::Patterns::PatternList;

class GameModePreviewModel final : public Engine::Core::PanelModel {
 public:
  explicit GameModePreviewModel(const ReactiveProperty<GameModePtr>& currentGameMode)
      : CurrentGameMode(currentGameMode) {}

  // A reference to the owner's property, not a copy, so the owner has to outlive the model.
  const ReactiveProperty<GameModePtr>& CurrentGameMode;
};

class GameModePreviewView final : public Engine::Core::PanelView<GameModePreviewModel> {
 public:
  // The single keys serve a count of 1 and the multi keys higher counts. The line texts receive
  // the number as callablePatterns, the card texts as fullCardPatterns.
  static constexpr const char* LocaKeySingleLineBingo = "lbl_prizeelement_singlebingo";
  static constexpr const char* LocaKeyMultiLineBingo = "lbl_prizeelement_multiplebingos";
  static constexpr const char* LocaKeySingleCardBingo = "lbl_prizeelement_singlecoverallbingo";
  static constexpr const char* LocaKeyMultiCardBingo = "lbl_prizeelement_multiplecoverallbingo";

  void OnGameModeChanged(const GameModePtr& gameMode);
  void ShowLineBingoWinCondition(int callablePatterns);
  void ShowCardBingoWinCondition(int fullCardPatterns);

 private:
  void OnDispose() override;
  void OnModelApplied(const std::shared_ptr<GameModePreviewModel>& model) override;
  // Does nothing if no sequence is active, so it can be called before each change of mode.
  void StopAlternating();
  void Alternate(int callablePatterns, int fullCardPatterns);

  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _moneyPrizeComponent{this,
                                                                                                "moneyPrizeComponent"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _gameModeNameText{this, "gameModeNameText"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _descriptionText{this, "descriptionText"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _winConditionText{this, "winConditionText"};
  Wired<GameModePreviewPatternVisualizer> _patternVisualizer{this, "patternVisualizer"};
  Scope _modelSubscriptions{this};
  // Its callbacks play this same member backwards and forwards, so a new sequence may replace it
  // only after StopAlternating.
  Sequence _cycleWinConditionSequence;
  // Tells which text is on show while the two alternate. Modes with one way to win do not set it,
  // so do not read it for them.
  bool _showsLines = false;
};

// Adds nothing to the base but its constructors, as the view follows the model by itself.
class GameModePreviewPresenter final : public Engine::Core::PanelPresenter<GameModePreviewView, GameModePreviewModel> {
 public:
  using PanelPresenter::PanelPresenter;
};

/// One mode's button in the list of modes.
class GameModePanel final : public Engine::Components::UI::ComponentView<GameModePtr> {
 public:
  // Must equal the mode's Data->Name exactly, since the selection panel finds the panel's mode by
  // comparing the two.
  const std::string& GameModeIdentifier() const { return *_gameModeIdentifier; }
  // Hands on the model the panel has at the moment of the tap. A panel without a mode has its
  // button disabled.
  Event<GameModePtr> Selected;

 private:
  void Awake() override;
  void OnModelApplied(const GameModePtr& model) override;
  void OnNullModel() override;

  Wired<std::string> _gameModeIdentifier{this, "gameModeIdentifier"};
  Wired<Button> _selectButton{this, "selectButton"};
  Wired<Node> _lockedObject{this, "lockedObject"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _nameText{this, "nameText"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _descriptionText{this, "descriptionText"};
  Wired<Label> _lockedLevelText{this, "lockedLevelText"};
};

class GameModeSelectionPanel final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<const std::vector<GameModePtr>>> {
 public:
  Event<GameModePtr> SelectedGameMode;

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<const std::vector<GameModePtr>>& model) override;

  // The panels are wired in and not created from the model, so a further mode needs a further
  // panel here.
  WiredList<GameModePanel> _gameModePanels{this, "gameModePanels"};
};

}  // namespace Plumtide::Scenes::Lobby
