/*
 * Fills the rows that explain the rules of a game mode. Each InitRuleData picks a text from the
 * settings in GameModeData and ends in Show or Hide, whose result it returns, so the caller learns
 * whether the row is visible. Rows with several icons use the Show overload that resets them
 * first, which lets a row be filled again for another mode.
 */
#include "clubhouse/townmap/popups/GameModeRules.h"

#include <algorithm>

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

bool GameModeRuleComponent::Show(std::string_view key, CV::Framework::Localization::Core::TextArguments args) {
  SetActive(true);
  LocalizedText->UpdateValue(std::string(key), std::move(args));
  return true;
}

bool GameModeRuleComponent::Hide() {
  SetActive(false);
  return false;
}

// Turns off the listed icons before turning on the chosen one. That one should be in the list too,
// or it would stay on when another is chosen later. Null icons are skipped.
bool GameModeRuleComponent::Show(std::initializer_list<Node*> icons, Node* shown, std::string_view key,
                                 CV::Framework::Localization::Core::TextArguments args) {
  for (Node* icon : icons) {
    if (icon) icon->SetActive(false);
  }
  if (shown) shown->SetActive(true);
  return Show(key, std::move(args));
}

bool GameModeRuleWinCondition::InitRuleData(const GameModeData& mode) {
  const int fullCards = mode.WinConfig.AmountOfFullCardPatterns;
  const int callable = mode.WinConfig.AmountOfCallablePatterns;
  // The list refers to an array that lives as long as this variable, so it may be passed to Show
  // but not kept beyond this call.
  const auto icons = {_firstFullCardIcon.Get(), _firstBingoIcon.Get(), _firstPatternsIcon.Get()};
  // Full cards take precedence over callable patterns: with 1 and 3, the row speaks of the first
  // full card. With 0 and 3 it shows the patterns text with 3, and with both at 0 it is hidden.
  if (fullCards == 1) {
    return Show(icons, _firstFullCardIcon.Get(), LocaKeyGameRuleFirstFullCard);
  }
  if (fullCards >= 2) {
    return Show(icons, _firstFullCardIcon.Get(), LocaKeyGameRuleFirstFullCards, {{"fullCardPatterns", fullCards}});
  }
  if (callable == 1) {
    return Show(icons, _firstBingoIcon.Get(), LocaKeyGameRuleFirstBingo);
  }
  if (callable >= 2) {
    return Show(icons, _firstPatternsIcon.Get(), LocaKeyGameRuleFirstPatterns, {{"callablePatterns", callable}});
  }
  return Hide();
}

bool GameModeRuleBingoCounter::InitRuleData(const GameModeData& mode) {
  // Neither limit can be exceeded, so the smaller one counts: 5 payouts with at most 4 bingos give
  // 4. A result of 2 or less hides the row.
  const int count = std::min(static_cast<int>(mode.BingoRewardConfig.BingoPayoutTable.size()), mode.MaxBingos);
  if (count < 3) return Hide();
  _bingoCountText->SetText(std::to_string(count));
  return Show(LocaKeyGameRuleBingoCounter, {{"bingoCounter", count}});
}

bool GameModeRuleCardLocking::InitRuleData(const GameModeData& mode) {
  const bool locks = mode.BingoCallConfig.CallLocksCard;
  // False calls count only if false daubing is on as well; the call flag alone is treated as off.
  const bool falseCalls = mode.BingoCallConfig.FalseBingoCall && mode.DaubConfig.FalseDaubing;
  const auto icons = {_freezeCardIcon.Get(), _singleBingoIcon.Get(), _badCallIcon.Get(), _multiBingoIcon.Get()};
  // The combination must be tested before the single cases, since either of them would match it
  // too. With neither set the multi-bingo text is shown, so this row is never hidden.
  if (locks && falseCalls) {
    return Show(icons, _freezeCardIcon.Get(), LocaKeyGameRuleFreezeCard);
  }
  if (locks) {
    return Show(icons, _singleBingoIcon.Get(), LocaKeyGameRuleSingleBingo);
  }
  if (falseCalls) {
    return Show(icons, _badCallIcon.Get(), LocaKeyGameRuleBadCall);
  }
  return Show(icons, _multiBingoIcon.Get(), LocaKeyGameRuleMultiBingo);
}

bool GameModeRuleFalseDaubing::InitRuleData(const GameModeData& mode) {
  if (!mode.DaubConfig.FalseDaubing) return Hide();
  const auto icons = {_correctableDaubsIcon.Get(), _permanentDaubsIcon.Get()};
  if (mode.DaubConfig.DaubCorrection) {
    return Show(icons, _correctableDaubsIcon.Get(), LocaKeyGameRuleCorrectableDaubs);
  }
  return Show(icons, _permanentDaubsIcon.Get(), LocaKeyGameRulePermanentDaubs);
}

bool GameModeRulePlayerCount::InitRuleData(const GameModeData& mode) {
  return Show(LocaKeyGameRulePlayerCount, {{"matchmakingCountMax", mode.PlayerCountRange.Max}});
}

bool GameModeRuleSpawnDelay::InitRuleData(const GameModeData& mode) {
  // A delay of exactly 1 is still shown; anything below it hides the row.
  if (mode.BallDispenseConfig.SpawnDelay < 1) return Hide();
  return Show(LocaKeyGameRuleSpawnDelay, {{"spawnDelay", mode.BallDispenseConfig.SpawnDelay}});
}

bool GameModeRuleAutoDaub::InitRuleData(const GameModeData& mode) {
  return mode.IsAutoPlayEnabled ? Show(LocaKeyGameRuleAutoDaub) : Hide();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
