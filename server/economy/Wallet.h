#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

struct Bundle;

/// What a player has: currencies, experience and items. Every change is pushed to the player.
class Wallet final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Wallet, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  static std::int64_t Balance(const Account& player, const std::string& currency);
  static bool CanAfford(const Account& player, const Amounts& price);
  int LevelOf(const Account& player) const { return LevelAt(_world->Levels, player.Experience); }
  /// The id under which a townsperson is every player's friend: that of the instance of its item.
  static std::int64_t FriendIdOf(const NpcInfo& npc) { return 1'000'000 + npc.Id; }

  void Give(Account& player, const Amounts& amounts, std::int64_t experience = 0);
  void Give(Account& player, const Bundle& bundle);
  /// The id of the new instance.
  std::int64_t GiveItem(Account& player, int itemId);
  /// With the id of the item, after it has been given.
  Event<Account&, int> ItemGiven;
  /// With each level that experience has brought the player to.
  Event<Account&, int> LevelReached;
  /// All of it, or else nothing.
  [[nodiscard]] bool Take(Account& player, const Amounts& price);

 private:
  void Change(Account& player, const Amounts& amounts, int sign);
  void PushBalances(const Account& player);
  void PushItemCatalog(const Account& player);
  void PushInventory(const Account& player);
  void RefillEnergy(Account& player);
  void Tick(const Account& player);
  /// Negative while the energy is full: the client then shows no countdown.
  std::int64_t SecondsToNextEnergy(const Account& player) const;
};

Amounts operator*(const Amounts& amounts, std::int64_t factor);

}  // namespace Plumtide::Server
