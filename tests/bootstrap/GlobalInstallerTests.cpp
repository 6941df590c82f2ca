#include <map>
#include <typeindex>

#include "engine/scenes/SceneNameConfig.h"
#include "net/handlers/MessageHandler.h"
#include "platform/scene/Scene.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using CV::Framework::Network::Handlers::MessageHandler;
using Project = Journey;

TEST_F(Project, StartsWithEveryDependencyOfEveryServiceBound) {
  Arrive();
  Container& project = *Scene::Project()->GetContainer();
  EXPECT_THAT(project.FindMissingBindings(), testing::IsEmpty());
  EXPECT_EQ(project.Resolve<ISceneNamesConfig>(), project.Resolve<Engine::IPTDSceneNamesConfig>());
}

// A handler bound twice would pass each of its messages on twice.
TEST_F(Project, HoldsOneHandlerOfEachKindForTheWholeRun) {
  Arrive();
  std::map<std::type_index, int> handlers;
  for (const auto& participant : Scene::Project()->GetContainer()->ResolveAll<IInitializable>())
    if (const auto* handler = dynamic_cast<const MessageHandler*>(participant.get())) ++handlers[typeid(*handler)];
  ASSERT_FALSE(handlers.empty());
  for (const auto& [kind, count] : handlers) EXPECT_EQ(count, 1) << kind.name();
}

}  // namespace
}  // namespace Testing
