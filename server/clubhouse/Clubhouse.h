#pragma once

#include "protocol/common/CustomizationCommands.h"
#include "protocol/game/FriendshipMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class SectionRewards;
class Wallet;

/// Builds sections, places furniture, and shows a clubhouse to friends.
class Clubhouse final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Clubhouse, ISignInPush)

  // A section's group has its type as id, and a spot's slot the spot's id. The player's records of them have others.
  static std::int64_t SectionRecordId(int sectionType) { return 10'000 + sectionType; }
  static std::int64_t SpotRecordId(int spotId) { return 100'000 + spotId; }

  void Initialize() override;
  void PushState(Account& player) override;

  // For setting an account up: these cost nothing, and are not pushed.
  /// Builds the section and its parents.
  void Grant(Account& player, int sectionType);
  /// Gives the item, and puts it on its spot if that is built.
  void Furnish(Account& player, const ItemInfo& item);

  /// Puts a delivered item onto the first spot of a built section that takes it and holds nothing yet, else onto the
  /// first that takes it, and tells the game as if it had asked for it. Where no built spot takes it, it waits in its
  /// section's box.
  void PlaceDelivered(Account& player, std::int64_t instance);

 private:
  using Records = Nio::Map<std::int64_t, std::optional<Nio::CustomizationGroupPlayerData>>;

  struct Place {
    const SectionInfo& Section;
    const SpotInfo& Spot;
  };

  void PushLayout(const Account& player);
  void PushRecords(Account& player, const Nio::Msg& request);
  void Build(Account& player, const Nio::Msg::LongM& group, Nio::SCustomizationAddNewPlayerDataGroupResponse& reply);
  void Put(Account& player, const Nio::CCustomizationSetGameItem& request,
           Nio::SCustomizationSetGameItemResponse& reply);
  void TakeOff(Account& player, const Nio::CCustomizationRemoveGameItem& request,
               Nio::SCustomizationRemoveGameItemResponse& reply);
  void Visit(Account& player, const Nio::CVisitClubhouse& request, Nio::SVisitClubHouse& reply);

  /// Refuses the request if the player has no such records.
  Place PlaceOf(const Account& player, std::int64_t sectionRecord, std::int64_t spotRecord) const;
  Records RecordsOf(const Account& player) const;

  Inject<Wallet> _wallet;
  Inject<SectionRewards> _rewards;
};

}  // namespace Plumtide::Server
