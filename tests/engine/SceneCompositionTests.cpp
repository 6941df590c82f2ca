/*
 * Registers composition steps under installer types and composes containers from them, then
 * compares which steps ran and what they bound. The steps are free functions that append their
 * names to one shared string, so a test clears it just before composing. The tag types carry no
 * data and serve only as keys.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/scenes/SceneComposition.h"
#include "platform/container/Container.h"

namespace Testing {
namespace {

namespace SceneComposition = Plumtide::Engine::SceneComposition;
using Platform::Container;
using testing::ElementsAre;
using testing::IsEmpty;

// Installers of their own, so that what the game composes stays apart from these.
struct Hall {};
struct Garden {};
struct Attic {};

std::string ran;

// Chairs and Lamps bind the same type, so the container also reveals the order in which they ran.
void Chairs(Container& scene) {
  ran += "chairs ";
  scene.BindInstance(std::make_shared<std::string>("chairs"));
}
void Lamps(Container& scene) {
  ran += "lamps ";
  scene.BindInstance(std::make_shared<std::string>("lamps"));
}
void Roses(Container& /*scene*/) { ran += "roses "; }

TEST(SceneComposition, RunsTheStepsOfItsInstallerOnceEachInTheOrderTheyWereAdded) {
  SceneComposition::Add<Hall>(&Chairs);
  SceneComposition::Add<Garden>(&Roses);
  SceneComposition::Add<Hall>(&Lamps);
  // Adding a step again neither runs it twice nor moves it: Chairs keeps its first place ahead of
  // Lamps.
  SceneComposition::Add<Hall>(&Chairs);

  ran.clear();
  const auto hall = Platform::Make<Container>();
  SceneComposition::Compose<Hall>(*hall);
  EXPECT_EQ(ran, "chairs lamps ");
  // The later step's binding is the one that the scene hands out.
  EXPECT_EQ(*hall->Resolve<std::string>(), "lamps");
  // Both bindings remain, in the order they were made, although a single Resolve yields only the
  // later one.
  EXPECT_THAT(hall->ResolveAll<std::string>(),
              ElementsAre(testing::Pointee(std::string("chairs")), testing::Pointee(std::string("lamps"))));

  ran.clear();
  const auto garden = Platform::Make<Container>();
  // Roses was added between two steps of Hall, yet Garden runs it alone and receives none of
  // Hall's strings.
  SceneComposition::Compose<Garden>(*garden);
  EXPECT_EQ(ran, "roses ");
  EXPECT_FALSE(garden->Has<std::string>());
}

TEST(SceneComposition, AnInstallerThatNothingWasAddedForGetsNothing) {
  // Gives another installer a step, so that the check on Attic means something even when this test
  // runs by itself.
  SceneComposition::Add<Hall>(&Chairs);
  ran.clear();
  const auto attic = Platform::Make<Container>();
  SceneComposition::Compose<Attic>(*attic);
  EXPECT_THAT(ran, IsEmpty());
  EXPECT_FALSE(attic->Has<std::string>());
}

}  // namespace
}  // namespace Testing
