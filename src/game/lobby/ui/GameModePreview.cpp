/*
 * Fills the preview of the current game mode and the panels from which a mode is picked. Each
 * change of mode first stops the running text animation, then sets the win condition, prize, names
 * and patterns from the mode's data. A mode that can be won in two ways gets a looping sequence
 * that fades the text out, swaps it and fades it in again. In the selection list, panels are
 * matched to modes by name, and a tap travels from the panel's event to the list's.
 */
#include "game/lobby/ui/GameModePreview.h"

#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/IUserModel.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Lobby {

void GameModePreviewView::OnModelApplied(const std::shared_ptr<GameModePreviewModel>& model) {
  model->CurrentGameMode.Subscribe(_modelSubscriptions, [this](const GameModePtr& mode) { OnGameModeChanged(mode); });
}

void GameModePreviewView::StopAlternating() {
  if (!_cycleWinConditionSequence.IsActive()) return;
  // Rewinding comes before the kill: should it fire the OnRewind callback, which plays the
  // sequence forward again, the kill still ends it.
  _cycleWinConditionSequence.Rewind();
  _cycleWinConditionSequence.Kill();
  // The sequence may have been stopped in the middle of a fade, so the text is made fully visible
  // again.
  _winConditionText->GetNode().SetAlpha(1);
}

void GameModePreviewView::OnGameModeChanged(const GameModePtr& gameMode) {
  // No mode leaves the preview as it was, with any alternation still running.
  if (!gameMode) return;
  // Has to come before the new text is set, or the old sequence's callbacks would later overwrite
  // it with the previous mode's numbers.
  StopAlternating();
  const auto& data = *gameMode->Data;
  const int lines = data.WinConfig.AmountOfCallablePatterns;
  const int cards = data.WinConfig.AmountOfFullCardPatterns;
  // Two lines and no cards give the line text, no lines and one card the card text, and one of
  // each alternates. With neither, the text is emptied and an error logged, but the rest is still
  // filled in.
  if (lines >= 1 && cards < 1) {
    ShowLineBingoWinCondition(lines);
  } else if (lines < 1 && cards >= 1) {
    ShowCardBingoWinCondition(cards);
  } else if (lines >= 1 && cards >= 1) {
    Alternate(lines, cards);
  } else {
    _winConditionText->UpdateValue("");
    CVLog::LogError(PTDLogType::Game, "Game mode with name: " + data.Name +
                                          " does not have AmountOfCallablePatterns and/or AmountOfFullCardPatterns "
                                          "higher than 0. We have no loca to support this");
  }

  const auto& payouts = data.BingoRewardConfig.BingoPayoutTable;
  if (payouts.contains(1)) {
    _moneyPrizeComponent->ApplyModel(CurrencyData{payouts.at(1).CurrencyType, payouts.at(1).Amount});
  } else {
    CVLog::LogError(PTDLogType::Game, "No bingo money prize for first place bingo");
  }
  _gameModeNameText->UpdateValue(data.NameLocalizationId);
  _descriptionText->UpdateValue(data.DescriptionLocaId);

  // A new list for each mode, so a visualizer that still holds the last one does not see it
  // change. Null patterns are left out.
  auto callable = std::make_shared<PatternList>();
  for (const auto& pattern : data.BingoPatternConfig.Patterns) {
    if (pattern && pattern->IsCallable) callable->push_back(pattern);
  }
  if (callable->empty()) {
    CVLog::LogError(PTDLogType::Game, "No callable patterns found in selected game mode: " + data.Name);
  } else {
    _patternVisualizer->ApplyModel(callable);
  }
}

void GameModePreviewView::ShowLineBingoWinCondition(int callablePatterns) {
  // One pattern picks the single key and three pick the multi key. The number is passed along in
  // both cases.
  _winConditionText->UpdateValue(callablePatterns > 1 ? LocaKeyMultiLineBingo : LocaKeySingleLineBingo,
                                 {{"callablePatterns", callablePatterns}});
}

void GameModePreviewView::ShowCardBingoWinCondition(int fullCardPatterns) {
  _winConditionText->UpdateValue(fullCardPatterns > 1 ? LocaKeyMultiCardBingo : LocaKeySingleCardBingo,
                                 {{"fullCardPatterns", fullCardPatterns}});
}

void GameModePreviewView::Alternate(int callablePatterns, int fullCardPatterns) {
  ShowCardBingoWinCondition(fullCardPatterns);
  _showsLines = false;
  Node& text = _winConditionText->GetNode();
  // The first swap comes after 2 seconds: 1.5 of waiting and 0.5 of fading. Playing back and then
  // forward takes 2 seconds each, so later swaps are 4 seconds apart.
  _cycleWinConditionSequence = Sequence(this);
  _cycleWinConditionSequence.AppendInterval(1500ms).Append(Tweens::Fade(text, 0, 500ms).SetEase(Ease::InQuint));
  // A sequence that was killed on completion could not be played backwards.
  _cycleWinConditionSequence.SetAutoKill(false);
  // Runs when the fade has reached 0, so the swap is not seen. The flag starts as false, so the
  // first swap shows the lines.
  _cycleWinConditionSequence.OnComplete({this, [this, callablePatterns, fullCardPatterns] {
                                           _showsLines = !_showsLines;
                                           if (_showsLines) {
                                             ShowLineBingoWinCondition(callablePatterns);
                                           } else {
                                             ShowCardBingoWinCondition(fullCardPatterns);
                                           }
                                           _cycleWinConditionSequence.PlayBackwards();
                                         }});
  // Reaching the start again sends the sequence forward, which closes the loop.
  _cycleWinConditionSequence.OnRewind({this, [this] { _cycleWinConditionSequence.PlayForward(); }});
}

void GameModePreviewView::OnDispose() {
  _modelSubscriptions.Renew();
  // The callbacks capture this view, so the sequence must not outlive it.
  _cycleWinConditionSequence.Kill();
}

void GameModePanel::Awake() {
  _selectButton->Clicked.Subscribe(this, [this] { Selected.Raise(Model); });
}

void GameModePanel::OnModelApplied(const GameModePtr& model) {
  const auto profile = Engine::Core::DynamicInjection::TryResolve<CV::Framework::SharedModels::User::IUserModel>();
  // Without a profile the level counts as 0, which locks each mode that requires level 1 or more.
  const std::int64_t level = profile ? *profile->Level() : 0;
  // Reaching the requirement is enough: with a requirement of 5, level 5 is open and level 4 is
  // locked.
  const bool locked = level < model->Data->LevelRequirement;
  _selectButton->SetInteractable(!locked);
  _lockedObject->SetActive(locked);
  _lockedLevelText->SetText(std::to_string(model->Data->LevelRequirement));
  _nameText->UpdateValue(model->Data->NameLocalizationId);
  _descriptionText->UpdateValue(model->Data->DescriptionLocaId);
}

void GameModePanel::OnNullModel() {
  _lockedObject->SetActive(true);
  _selectButton->SetInteractable(false);
  _lockedLevelText->SetText("?");
}

void GameModeSelectionPanel::Awake() {
  for (const auto& panel : *_gameModePanels) {
    // Subscribed once here and not in OnModelApplied, where a second list of modes would double
    // each tap.
    panel->Selected.Subscribe(this, [this](const GameModePtr& mode) { SelectedGameMode.Raise(mode); });
  }
}

void GameModeSelectionPanel::OnModelApplied(const std::shared_ptr<const std::vector<GameModePtr>>& model) {
  // Goes through the panels, not the modes: a mode without a panel does not appear, and a panel
  // without a mode is given none. If two modes share a name, the first one wins.
  for (const auto& panel : *_gameModePanels) {
    const auto found = std::ranges::find_if(
        *model, [&](const GameModePtr& mode) { return mode->Data->Name == panel->GameModeIdentifier(); });
    if (found == model->end()) {
      CVLog::LogWarning(PTDLogType::Lobby, "No game mode config found with identifier " + panel->GameModeIdentifier());
      panel->ApplyModel(nullptr);
    } else {
      panel->ApplyModel(*found);
    }
  }
}

}  // namespace Plumtide::Scenes::Lobby
