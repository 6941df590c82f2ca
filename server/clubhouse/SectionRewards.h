#pragma once

#include "protocol/game/ClubhouseRewardMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Wallet;

/// Furnished rooms collect small rewards over time, up to a limit.
class SectionRewards final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(SectionRewards, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  /// Adds, and pushes, what has been earned until now.
  void CatchUp(Account& player);

 private:
  /// Whether the section has earned something.
  bool Count(BuiltSection& section) const;
  void Tick(const Account& player);
  void Claim(Account& player, const Nio::CClaimClubhouseReward& claim, Nio::SClaimClubhouseReward& reply);

  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
