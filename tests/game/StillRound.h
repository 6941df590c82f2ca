#pragma once

#include "game/round/GameServiceModel.h"
#include "game/round/IGameService.h"

namespace Plumtide::Services::Game {

/// A round that only has its model. Every collectible is the currency of its number.
struct StillRound final : IGameService {
  explicit StillRound(GameServiceModel& model) : RoundModel(model) {}

  bool IsInitialized() const override { return true; }
  IGameServiceModel& Model() const override { return RoundModel; }
  void GetDataForCollectible(std::int64_t id, Callback<void(const Scenes::Game::Collectible&)> callback) override {
    callback({id, Sprite::Load("Icons/gift"), static_cast<CurrencyType>(id)});
  }
  void CellDaub(int, int) override {}
  void CallBingo(int) override {}
  void PerformPowerUp() override { ++PerformedPowerUps; }
  void LeaveGame() override {}
  int GetAmountForCardType(Lobby::CardType type, CurrencyType currency, bool isPrizePool) const override {
    return RoundModel.GetAmountForCardType(type, currency, isPrizePool);
  }

  GameServiceModel& RoundModel;
  int PerformedPowerUps = 0;
};

}  // namespace Plumtide::Services::Game
