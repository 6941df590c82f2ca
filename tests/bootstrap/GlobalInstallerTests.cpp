/*
 * Checks what the installers have put into the containers once the whole program has started. Each
 * test lets the journey arrive, then asks the container of the project or of the active scene for
 * its instances and looks at their completeness, order and number. Nothing is bound by the tests
 * themselves, so a change to an installer shows up here directly.
 */
#include <algorithm>
#include <map>
#include <typeindex>

#include "accounts/login/EncryptedPasswordUpdateHandler.h"
#include "accounts/login/LoginManager.h"
#include "accounts/messages/ServerTimeSynchronizer.h"
#include "accounts/providers/AppleLoginProvider.h"
#include "accounts/providers/CvLoginProvider.h"
#include "accounts/providers/FbLoginProvider.h"
#include "accounts/providers/GuestLoginProvider.h"
#include "app/connection/ConnectionController.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "clubhouse/town/ViewedGameModeDescriptionsData.h"
#include "engine/scenes/SceneNameConfig.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "game/lobby/domain/SelectedCardsData.h"
#include "game/round/domain/GamesPlayedData.h"
#include "net/handlers/MessageHandler.h"
#include "platform/scene/Scene.h"
#include "services/tracking/IAttManager.h"
#include "support/journey/Journey.h"
#include "tutorial/FtueStage.h"
#include "tutorial/onboarding/OnboardingSaveData.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::Login::Login2::Providers;
using CV::Framework::Network::Handlers::MessageHandler;
using CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using testing::ElementsAre;
using Project = Journey;

/// For each instance that the container gives as a T, in binding order: the index of the first of the classes that
/// it is, if any.
template <class T, class... Classes>
std::vector<int> OrderOf(Container& container) {
  std::vector<int> order;
  for (const auto& instance : container.ResolveAll<T>()) {
    // The pack expands to one flag per class, in the order in which the classes are listed. With
    // classes A and B, the instances B, X, A give 1, 0: X is none of them and is skipped, so
    // unrelated bindings in between do no harm. A class bound twice appears twice in the result.
    const bool is[]{dynamic_cast<Classes*>(instance.get()) != nullptr...};
    if (const auto found = std::ranges::find(is, true); found != std::end(is)) {
      order.push_back(static_cast<int>(found - std::begin(is)));
    }
  }
  return order;
}

TEST_F(Project, StartsWithEveryDependencyOfEveryServiceBound) {
  Arrive();
  Container& project = *Scene::Project()->GetContainer();
  // Compared with an empty list rather than counted, so that a failure prints what is missing.
  EXPECT_THAT(project.FindMissingBindings(), testing::IsEmpty());
  // Both interfaces must lead to the same object, not to two copies of the configuration.
  EXPECT_EQ(project.Resolve<ISceneNamesConfig>(), project.Resolve<Engine::IPTDSceneNamesConfig>());
}

TEST_F(Project, StartsTheLoginInItsOrderAndKeepsEachRecordOfThePlayerOnceForEveryScene) {
  Arrive();
  Container& project = *Scene::Project()->GetContainer();
  // The call stands in parentheses of its own because the macro would otherwise split it at the
  // commas between the template arguments. The indices must rise without a gap or a repeat, so a
  // class that is missing, moved or bound twice breaks the test.
  EXPECT_THAT(
      (OrderOf<IInitializable, CV::Framework::Login::Login2::LoginManager, Guest::GuestLoginProvider, CvLoginProvider,
               Facebook::FbLoginProvider, CV::Framework::AppTrackingTransparency::Core::Managers::IAttManager,
               Apple::AppleLoginProvider, CV::Framework::Login::Login2::EncryptedPasswordUpdateHandler,
               CV::Framework::Login::ServerTimeSynchronizer, Scenes::Project::ConnectionController>(project)),
      ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));

  // Asked of the active scene's container, not of the project's: a scene that bound a record again
  // would show it twice here, and the player's data would be split over two objects.
  Container& clubhouse = *Scene::Active()->GetContainer();
  EXPECT_THAT(
      (OrderOf<
          IObjectUserConfig<>, ObjectUserConfig<Scenes::Lobby::Domain::SelectedCardsData>,
          ObjectUserConfig<Scenes::Onboarding::Domain::OnboardingSaveData>,
          ObjectUserConfig<Services::FTUE::Domain::FtueSaveData>,
          ObjectUserConfig<Services::Game::Domain::GamesPlayedData>,
          ObjectUserConfig<Scenes::Clubhouse::UI::HUD::Own::Components::ViewedNewNotificationsData>,
          ObjectUserConfig<Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain::ViewedGameModeDescriptionsData>>(
          clubhouse)),
      ElementsAre(0, 1, 2, 3, 4, 5));
}

// A handler bound twice would pass each of its messages on twice.
TEST_F(Project, HoldsOneHandlerOfEachKindForTheWholeRun) {
  Arrive();
  // Counted by the class an object really has: typeid on the dereferenced pointer gives that class
  // and not MessageHandler, so different handlers are not lumped together.
  std::map<std::type_index, int> handlers;
  for (const auto& participant : Scene::Project()->GetContainer()->ResolveAll<IInitializable>())
    if (const auto* handler = dynamic_cast<const MessageHandler*>(participant.get())) ++handlers[typeid(*handler)];
  // Without any handler the loop below would have nothing to check and the test would pass for no
  // reason.
  ASSERT_FALSE(handlers.empty());
  for (const auto& [kind, count] : handlers) EXPECT_EQ(count, 1) << kind.name();
}

}  // namespace
}  // namespace Testing
