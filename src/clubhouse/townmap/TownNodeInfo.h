#pragma once

// What the town map shows of a node: the service's entity, and for a trade node the option that is in view.

#include <memory>

#include "clubhouse/town/TownNodes.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

class ITownNodeInfo {
 public:
  virtual ~ITownNodeInfo() = default;

  virtual const Plumtide::Clubhouse::Town::ITownNodeEntity& Entity() const = 0;
  /// Of the same kind, with an equal entity (a game node is equal only to itself).
  virtual bool Equals(const ITownNodeInfo& other) const = 0;
};

template <std::derived_from<Plumtide::Clubhouse::Town::ITownNodeEntity> T>
class TownNodeInfo : public ITownNodeInfo {
 public:
  explicit TownNodeInfo(std::shared_ptr<T> entity) : _entity(std::move(entity)) {}

  const T& Entity() const override { return *_entity; }
  const std::shared_ptr<T>& SharedEntity() const { return _entity; }

  bool Equals(const ITownNodeInfo& other) const override {
    if (typeid(*this) != typeid(other)) return false;
    const T& theirs = static_cast<const TownNodeInfo&>(other).Entity();
    if constexpr (std::equality_comparable<T>) {
      return Entity() == theirs;
    } else {
      return &Entity() == &theirs;
    }
  }

 private:
  std::shared_ptr<T> _entity;
};

class TownNodeGameModeInfo final : public TownNodeInfo<Plumtide::Clubhouse::Town::TownNodeEntityGameMode> {
 public:
  using TownNodeInfo::TownNodeInfo;
};

class TownNodeTradeInfo final : public TownNodeInfo<Plumtide::Clubhouse::Town::TownNodeEntityTrade> {
 public:
  using Option = std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeTradeOptionEntity>;

  /// Starts at the option of that index, kept within the options.
  TownNodeTradeInfo(std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeEntityTrade> entity, int optionIndex);

  bool Equals(const ITownNodeInfo& other) const override;
  int IndexOf(const Option& option) const;

  /// The trade pop-up moves it.
  ReactiveProperty<Option> CurrentTradeOption;
};

/// Whether both are none, or equal.
bool SameNodeInfo(const ITownNodeInfo* first, const ITownNodeInfo* second);

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
