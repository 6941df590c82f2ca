#pragma once

#include <memory>

#include "game/modes/domain/GameModeData.h"
#include "game/round/IGameService.h"
#include "game/round/domain/GameServiceModel.h"
#include "game/round/domain/PatternChecker.h"

namespace Plumtide::Services::Game {

using Clubhouse::Catalog::Domain::CurrencyType;

/// A round that only has its model. Every collectible is the currency of its number.
struct StillRound final : IGameService {
  explicit StillRound(GameServiceModel& model) : RoundModel(model) {}

  bool IsInitialized() const override { return true; }
  IGameServiceModel& Model() const override { return RoundModel; }
  void GetDataForCollectible(std::int64_t id,
                             Callback<void(const Scenes::Game::Domain::Collectible&)> callback) override {
    callback({id, Sprite::Load("Icons/gift"), static_cast<CurrencyType>(id)});
  }
  void CellDaub(int, int) override {}
  void CallBingo(int) override {}
  void PerformPowerUp() override { ++PerformedPowerUps; }
  void LeaveGame() override {}
  int GetAmountForCardType(Lobby::Domain::CardType type, CurrencyType currency, bool isPrizePool) const override {
    return RoundModel.GetAmountForCardType(type, currency, isPrizePool);
  }

  GameServiceModel& RoundModel;
  int PerformedPowerUps = 0;
};

/// Rules in which the diagonal is the one pattern and calls a bingo, with one card pack in which every card type
/// pays three times the consumables and twice the prize pool. The patterns are the round's, which outlast the test.
inline void UseDiagonalRules(PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData& rules) {
  auto diagonal = std::make_shared<Scenes::Game::Domain::Pattern>();
  diagonal->Layout = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
  diagonal->IsCallable = true;
  Scenes::Game::Utils::PatternChecker::SetPatterns({diagonal});
  rules.BingoCallConfig.EnableCallButton = true;
  rules.CardPackData.emplace_back();
  for (const auto& type : Enumerators<Lobby::Domain::CardType>) {
    rules.CardPackData[0].CardConfigs[type.Value] = {.MultiplierConsumables = 3, .MultiplierPrizePool = 2};
  }
}

}  // namespace Plumtide::Services::Game
