#include "bootstrap/GlobalInstaller.h"
#include "engine/scenes/SceneNameConfig.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Project = StageTest;

TEST_F(Project, StartsWithEveryDependencyOfEveryServiceBound) {
  Container& project = StartProject();
  StepFor(1s);
  EXPECT_THAT(project.FindMissingBindings(), testing::IsEmpty());
  EXPECT_EQ(project.Resolve<ISceneNamesConfig>(), project.Resolve<Engine::IPTDSceneNamesConfig>());
}

}  // namespace
}  // namespace Testing
