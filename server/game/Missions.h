#pragma once

#include <map>

#include "protocol/common/MissionCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Friendships;
class Products;
class Seat;
class Wallet;

/// The townspeople's daily errands: a few missions for each player and day, drawn from the world's. What the rounds
/// see, what the player obtains and what the player hands over advances them; a completed one pays its reward and
/// friendship with its giver when the player collects it, and a new one takes its place. A re-roll swaps a mission
/// for a price, a few times a day.
class Missions final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Missions, ISignInPush)

  static constexpr std::int64_t GroupId = 1;
  /// The tutorial's step that shows the missions.
  static constexpr std::string_view TutorialStage = "Missions";

  void Initialize() override;
  void PushState(Account& player) override;

  /// What the player's round has counted so far. Only what is new since the last call counts.
  void CountRound(Account& player, const Seat& seat);
  /// The round is over: its last counts, and the round itself.
  void EndRound(Account& player, const Seat& seat, bool won);
  /// The player has left a round; what it counted stays counted.
  void ForgetRound(int userId) { _counted.erase(userId); }

 private:
  using Key = std::pair<int, std::int64_t>;
  struct Updates;

  void Tick(const Account& player);
  void BeginDay(Account& player);
  void Claim(Account& player, const Nio::CMissionClaimReward& claim);
  void GiveUp(Account& player, const Nio::CMissionGiveUp& request);
  void GiveAway(Account& player, const Nio::CGiveAwayCollectableComponent& request);
  void OnItemGiven(Account& player, int itemId);

  /// Adds to every open mission of the kind and key, and pushes the changes.
  void Advance(Account& player, const std::map<Key, std::int64_t>& amounts);
  void Advance(Account& player, MissionRecord& mission, std::int64_t amount, Updates& updates);
  /// Ends the mission and hands out the next one in its place.
  void Replace(Account& player, std::size_t place);
  MissionRecord Draw(Account& player);

  const MissionTemplateInfo& TemplateOf(const MissionRecord& mission) const;
  Key KeyOf(const MissionTemplateInfo& mission) const;
  const NpcInfo& Lookup(const std::string& asset) const;
  std::int64_t GiverOf(const MissionTemplateInfo& mission) const;
  std::optional<Amounts> GiveUpPrice(const Account& player) const;

  // The wire.
  Nio::MissionGroup Group() const;
  Nio::MissionGroupPhaseData Phase(const Account& player) const;
  void Describe(const Account& player, const MissionRecord& mission, std::vector<Nio::Mission>& templates,
                std::vector<Nio::SMissions::MissionData>& states, Nio::MissionReward& reward) const;
  Nio::MissionRewardData GrantOf(const Account& player, const MissionRecord& mission) const;
  Nio::MissionUpdate UpdateOf(const Account& player, const MissionRecord& mission, std::int8_t action,
                              std::int64_t change = 0) const;
  void PushNew(const Account& player, const MissionRecord& mission);

  Inject<Wallet> _wallet;
  Inject<Friendships> _friendships;
  Inject<Products> _products;
  /// By player, what their present round has counted so far.
  std::map<int, std::map<Key, std::int64_t>> _counted;
};

}  // namespace Plumtide::Server
