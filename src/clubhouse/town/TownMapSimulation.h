#pragma once

#include <vector>

#include "clubhouse/town/messages/TownMapBusMessages.h"
#include "framework/core/messages/MessageBus.h"
#include "platform/container/Inject.h"
#include "platform/core/Time.h"
#include "platform/tasks/Task.h"
#include "ui/currency/CurrencyType.h"

namespace CV::Framework::Customization {
class InventoryManager;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}

namespace Plumtide::Clubhouse::Town {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

struct TownMapNodeSettings {
  int NodeId = 0;
  std::chrono::seconds Duration{};
};

struct TownMapGameNodeSettings : TownMapNodeSettings {
  int GameModeId = 0;
};

struct TownMapTradeNodeOptionSettings {
  CurrencyType CostCurrencyType = CurrencyType::None;
  CurrencyType GeneratedCurrencyType = CurrencyType::None;
  int CostAmount = 0;
  int GeneratedAmount = 0;
  float CostMultiplier = 0;
};

struct TownMapTradeNodeSettings : TownMapNodeSettings {
  std::vector<TownMapTradeNodeOptionSettings> TradeOptions;
};

/// Plays the server's part for the town, from a fixed schedule that begins anew each Monday. The game does not bind
/// it; do so to work on the town without a server that has one.
class TownMapSimulation final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override { Start(); }
  void Dispose() override { _running.Renew(); }

 private:
  /// One entry of a schedule, and how long it is still shown.
  struct Turn {
    std::size_t Entry;
    std::chrono::seconds Left;
  };

  Task<> Start();
  Nio::STownMapNodes::GameNode BeginGameTurn(Turn turn);
  Nio::STownMapNodes::TradeNode BeginTradeTurn(Turn turn);
  void SelectNewGameMode(std::size_t lastEntry);
  void SelectNewTradeNode(std::size_t lastEntry);
  Nio::STownMapNodes::TradeNode GetTradeNode(const TownMapTradeNodeSettings& entry, std::chrono::seconds left) const;
  int GetCurrencyId(CurrencyType currency) const;

  template <class Settings>
  static std::vector<Turn> GetCurrentActiveNodes(const std::vector<Settings>& schedule);
  template <class Settings>
  static Turn TurnAfter(const std::vector<Settings>& schedule, std::size_t entry);

  Inject<Services::GameModes::IGameModeService> _gameModeService;
  Inject<CV::Framework::Customization::InventoryManager> _inventoryManager;
  Inject<IMessageSyncSender> _syncSender;
  Scope _running{this};
};

}  // namespace Plumtide::Clubhouse::Town
