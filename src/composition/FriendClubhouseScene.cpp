#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/ClubhouseStrategy.h"
#include "clubhouse/sections/FriendClubhouseService.h"
#include "clubhouse/town/TownMapService.h"
#include "composition/Scenes.h"
#include "engine/scenes/SceneComposition.h"
#include "platform/container/Container.h"

namespace Plumtide::Composition {
namespace {

using Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal;

/// A friend's clubhouse is the clubhouse scene with these over the player's own: the friend's sections and items as
/// the server has said them in the visit that the opener has bound, a town without the player's buildings, and the
/// strategy of a guest.
void HoldFriendsClubhouse(Container& container) {
  const auto visit = container.Resolve<VisitFriendClubhouseSignal>();
  container
      .Bind<Services::Clubhouse::FriendClubhouseService>(visit->CustomizationGroupPlayerDataDto, visit->PlayerItems)
      .NonLazy();
  container.Bind<Clubhouse::Town::FriendTownMapService>().Only<Clubhouse::Town::ITownMapService>();
  container.Bind<Scenes::Clubhouse::Installer::Strategies::FriendClubhouseStrategy>().NonLazy();
}

}  // namespace

void ComposeFriendClubhouse() { Engine::SceneComposition::Add<VisitFriendClubhouseSignal>(&HoldFriendsClubhouse); }

}  // namespace Plumtide::Composition
