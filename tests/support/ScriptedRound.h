/*
 * Stands in for the game service with a round that never acts: daubs, bingo calls and leaving are
 * noted as text in Asked, in the order they come. The test sets Initialized and changes RoundModel
 * itself, then compares Asked with what it expects.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/round/IGameService.h"
#include "game/round/domain/GameServiceModel.h"

namespace Testing {

/// A round that the test runs over the real model: it writes down what the screen asked of it, and does nothing.
struct ScriptedRound final : Platform::Object, Plumtide::Services::Game::IGameService {
  using CardType = Plumtide::Services::Lobby::Domain::CardType;
  using Collectible = Plumtide::Scenes::Game::Domain::Collectible;
  using CurrencyType = Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
  DESCRIBE_BASES(ScriptedRound, IGameService)

  bool IsInitialized() const override { return Initialized; }
  // Hands out the injected model itself, so what a test changes in RoundModel shows through here.
  Plumtide::Services::Game::IGameServiceModel& Model() const override { return *RoundModel; }
  // The callback is dropped, so a caller that waits for the collectible hears nothing.
  void GetDataForCollectible(std::int64_t, Platform::Callback<void(const Collectible&)>) override {}
  // The card comes first: CellDaub(1, 12) adds "daub 1 12".
  void CellDaub(int card, int cell) override { Asked.push_back(fmt::format("daub {} {}", card, cell)); }
  void CallBingo(int card) override { Asked.push_back(fmt::format("bingo {}", card)); }
  void PerformPowerUp() override {}
  void LeaveGame() override { Asked.push_back("leave"); }
  int GetAmountForCardType(CardType, CurrencyType, bool) const override { return 1; }

  Platform::Inject<Plumtide::Services::Game::GameServiceModel> RoundModel;
  bool Initialized = false;
  std::vector<std::string> Asked;
};

}  // namespace Testing
