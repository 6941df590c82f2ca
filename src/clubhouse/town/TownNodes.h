#pragma once

// The timed nodes of the town map: game modes to play, and offers that turn one currency into another.

#include <memory>
#include <vector>

#include "game/modes/domain/GameModeEntity.h"
#include "ui/currency/CurrencyData.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Clubhouse::Town {

using Services::Clubhouse::Catalog::Domain::CurrencyData;

struct TownNodeData {
  int NodeId = 0;
  // Unix times in seconds.
  std::int64_t FinishAt = 0;
  std::int64_t StartedAt = 0;
};

struct TownNodeDataGameMode : TownNodeData {
  std::shared_ptr<Services::GameModes::Domain::GameModeEntity> GameMode;
};

struct TownNodeTradeOptionData {
  bool operator==(const TownNodeTradeOptionData&) const = default;
  std::int32_t GetHashCode() const;
  /// Truncated in single precision, so a multiplier of 0.8 shows as 19. Negative for a surcharge.
  int GetDisplayDiscountPercentage() const;

  int Id = 0;
  /// The trades that were allowed when the node arrived.
  int StartPurchaseLimit = 0;
  /// The price of one trade, with the multiplier applied.
  CurrencyData CostData;
  /// What one trade gives.
  CurrencyData GeneratedData;
  float CostMultiplier = 0;
};

struct TownNodeDataTrade : TownNodeData {
  std::vector<TownNodeTradeOptionData> TradeOptions;
};

/// The price of one trade. Only a base cost or a multiplier of 0 makes it free.
int GetDiscountedCost(int baseCost, float costMultiplier);

class ITownNodeEntity {
 public:
  virtual ~ITownNodeEntity() = default;
  virtual const TownNodeData& Data() const = 0;
};

template <std::derived_from<TownNodeData> T>
class TownNodeEntity : public Object, public ITownNodeEntity {
 public:
  explicit TownNodeEntity(T data) : _data(std::move(data)) {}

  const T& Data() const override { return _data; }

 private:
  T _data;
};

class TownNodeEntityGameMode final : public TownNodeEntity<TownNodeDataGameMode> {
 public:
  TownNodeEntityGameMode(TownNodeDataGameMode data, const ReactiveProperty<std::int16_t>& playerLevel);

  const ReactiveProperty<bool>& IsGameModeUnlocked() const { return _isGameModeUnlocked; }

 private:
  ReactiveProperty<bool> _isGameModeUnlocked;
};

struct TownNodeTradeOptionEntity {
  /// `available` is what the player holds of the price's currency.
  TownNodeTradeOptionEntity(const TownNodeTradeOptionData& data,
                            Services::Clubhouse::Catalog::Domain::LiveAmount available);

  bool operator==(const TownNodeTradeOptionEntity& other) const;

  /// The trades that are still allowed.
  ReactiveProperty<int> PurchaseLimit;
  const TownNodeTradeOptionData Data;
  const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ReactiveCostData> CostData;
};

class TownNodeEntityTrade final : public TownNodeEntity<TownNodeDataTrade> {
 public:
  using Options = std::vector<std::shared_ptr<TownNodeTradeOptionEntity>>;

  TownNodeEntityTrade(TownNodeDataTrade data, Options options)
      : TownNodeEntity(std::move(data)), TradeOptionEntities(std::move(options)) {}

  /// By the options alone: the node's id and times take no part.
  bool operator==(const TownNodeEntityTrade& other) const;

  const Options TradeOptionEntities;
};

}  // namespace Plumtide::Clubhouse::Town
