#include "engine/scenes/SceneNameConfig.h"
#include "platform/scene/Scene.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Project = Journey;

TEST_F(Project, StartsWithEveryDependencyOfEveryServiceBound) {
  Arrive();
  Container& project = *Scene::Project()->GetContainer();
  EXPECT_THAT(project.FindMissingBindings(), testing::IsEmpty());
  EXPECT_EQ(project.Resolve<ISceneNamesConfig>(), project.Resolve<Engine::IPTDSceneNamesConfig>());
}

}  // namespace
}  // namespace Testing
