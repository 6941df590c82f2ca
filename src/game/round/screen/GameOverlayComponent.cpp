/*
 * Fills the round's banner with its title, subtitle, colour and character, and removes it in time.
 * The callers say first whether it is a start or an end, since that decides whether the mode's win
 * condition goes into the subtitle. The timer destroys the node, and that raises AnimationEnded.
 */
#include "game/round/screen/GameOverlayComponent.h"

#include <map>

#include "clubhouse/npc/INpcFactory.h"
#include "framework/core/logging/PTDLogType.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/modes/domain/GameModeData.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

namespace Plumtide::Scenes::Game {
namespace {

constexpr auto RoundStartText = "lbl_roundstart_header";
constexpr auto RoundEndText = "lbl_roundover_header";
constexpr auto DisappearClip = "Disappear";

// A reason that is missing here makes SetFinishReason throw, because it reads the map with at().
const std::map<FinishReason, std::string> FinishReasonToTextMap{{FinishReason::AllCardsLocked, "lbl_roundover_sub_03"},
                                                                {FinishReason::NoBingosLeft, "lbl_roundover_sub_01"},
                                                                {FinishReason::NoBallsLeft, "lbl_roundover_sub_02"}};

}  // namespace

void GameOverlayComponent::SetIsRoundStart(bool isRoundStart) {
  _isRoundStart = isRoundStart;
  _overlayTitle->SetTextKey(isRoundStart ? RoundStartText : RoundEndText);
}

void GameOverlayComponent::SetGameModeData(const GameModeData& gameModeData) {
  if (_isRoundStart) ShowWinCondition(gameModeData);
  const auto& look = gameModeData.ClientConfig;
  // A mode without a look keeps the prefab's colours and character, but its win condition is
  // already set by then.
  if (!look) return;
  for (const Ref<Node>& graphic : *_coloredGraphics) graphic->SetTint(look->MainColor.WithAlpha(1));
  ShowPose(look->NpcSpritePath);
}

// Both kinds of pattern together give one general text without numbers. Otherwise the count picks
// singular or plural: 2 full card patterns give the multiple text with 2 filled in, 1 gives the
// single text.
void GameOverlayComponent::ShowWinCondition(const GameModeData& gameModeData) {
  const int callable = gameModeData.WinConfig.AmountOfCallablePatterns;
  const int fullCard = gameModeData.WinConfig.AmountOfFullCardPatterns;
  if (callable >= 1 && fullCard >= 1) {
    _subtitleText->UpdateValue("lbl_prizeelement_multiplebingosprizes");
  } else if (fullCard >= 1) {
    _subtitleText->UpdateValue(
        fullCard > 1 ? "lbl_prizeelement_multiplecoverallbingo" : "lbl_prizeelement_singlecoverallbingo",
        {{"fullCardPatterns", fullCard}});
  } else if (callable >= 1) {
    _subtitleText->UpdateValue(callable > 1 ? "lbl_prizeelement_multiplebingos" : "lbl_prizeelement_singlebingo",
                               {{"callablePatterns", callable}});
  } else {
    _subtitleText->SetActive(false);
    CVLog::LogError(PTDLogType::Game,
                    "Game mode with name: {0} does not have AmountOfCallablePatterns and/or AmountOfFullCardPatterns "
                    "higher than 0. We have no loca to support this",
                    gameModeData.Name);
  }
}

Task<> GameOverlayComponent::ShowPose(std::string path) {
  // An empty sprite leaves the image as it was.
  if (const Sprite pose = co_await _npcFactory->GetNpcPose(std::move(path))) _npcPoseImage->SetSprite(pose);
}

void GameOverlayComponent::SetFinishReason(FinishReason finishReason) {
  _subtitleText->UpdateValue(FinishReasonToTextMap.at(finishReason));
}

void GameOverlayComponent::SetShowTime(Seconds time) {
  if (!std::exchange(_hasShowTime, true)) DisappearWithin(time);
}

// The closing clip counts as part of the time. For 4 s and a clip of 1 s, it waits 3 s, starts the
// clip and destroys the node after the last second.
Task<> GameOverlayComponent::DisappearWithin(Seconds time) {
  const Seconds clipLength = _animator->ClipLength(DisappearClip);
  co_await Delay(time - clipLength);
  _animator->SetTrigger(AnimDisappear);
  co_await Delay(clipLength);
  GetNode().Destroy();
}

}  // namespace Plumtide::Scenes::Game
