/*
 * Drives the scene loader through its two stages, GetScene and then FinishLoad or CancelLoad, and
 * checks the active scene, the current container and the cover at each point. A number bound into
 * each loaded scene tells which one services are resolved from. Most tests first finish a load of
 * scene 1, so that there is something to replace or return to. Tests of failures end by checking
 * that the loader is idle again.
 */
#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/CurrentContainer.h"
#include "support/scene/SceneTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Engine;

class SceneLoader : public SceneTest {
 protected:
  SceneLoader() { Services->Start(); }

  /// Each load is another instance of one scene, told apart by the number that is bound in it.
  Task<std::shared_ptr<PTDScene>> Get(int number, bool seamless = false, CancellationToken token = {}) {
    // The number is captured by value because the callback may run after Get has returned. It also
    // makes the new container current, which a cancelled load has to undo.
    const auto install = [number](Container& container) {
      CurrentContainer::DiContainer = &container;
      container.BindInstance(std::make_shared<int>(number));
    };
    return loader->GetScene("Empty", token, seamless, {&stage, install});
  }

  // Both ways of reaching the current container must agree on the number. The scene count is the
  // same after a first load and after a replacement, so an old or abandoned scene that stayed
  // loaded would raise it.
  void ExpectAtRestIn(int number) {
    EXPECT_EQ(*Core::DynamicInjection::TryResolve<int>(), number);
    EXPECT_EQ(*CurrentContainer::DiContainer->Resolve<int>(), number);
    EXPECT_EQ(Scene::All().size(), 2u);
    ExpectIdle();
  }

  // The flags must be down at once, while the cover gets a second to fade out.
  void ExpectIdle() {
    EXPECT_FALSE(loader->LoadInProgress());
    EXPECT_FALSE(loader->SceneLoading());
    StepFor(1s);
    EXPECT_FALSE(player.Sees("sceneCover"));
  }

  // Initialised before the constructor body, so the loader is resolved before the services are
  // started.
  const std::shared_ptr<IPTDSceneLoader> loader = Services->Resolve<IPTDSceneLoader>();
};

TEST_F(SceneLoader, TheOldSceneStaysUnderTheCoverUntilThePredicateHolds) {
  EXPECT_EQ(Core::DynamicInjection::TryResolve<ISignalSender>(), nullptr) << "there is no scene yet";
  Await(InstantlyFinishLoad(Get(1)));
  const Ref<Scene> first = Scene::Active();

  // Left unawaited so that the loader is still busy when the third scene is asked for.
  const auto load = Get(2);
  EXPECT_THROW(Get(3).Result(), BusyException);
  const auto second = Await(load);
  EXPECT_EQ(player.Find("sceneCover")->Alpha(), 1);
  EXPECT_EQ(Scene::Active(), first);
  player.Screenshot("scene-transition");

  bool ready = false;
  // Three seconds pass with the predicate false: the second scene is already active, but the first
  // stays loaded and the cover stays up until the flag changes.
  const Task<> finish = second->FinishLoad(false, {&stage, [&] { return ready; }});
  StepFor(3s);
  EXPECT_EQ(Scene::Active(), second->Content);
  EXPECT_TRUE(first && player.Sees("sceneCover") && loader->LoadInProgress());

  ready = true;
  Await(finish);
  // The reference turns false once the scene it points to is gone.
  EXPECT_FALSE(first);
  EXPECT_EQ(loader->CurrentSceneName(), "Empty");
  ExpectAtRestIn(2);
}

TEST_F(SceneLoader, WhatTheCoverUncoversTakesTapsWhileTheCoverFades) {
  Await(InstantlyFinishLoad(Get(1)));
  Await(InstantlyFinishLoad(Get(2)));
  const Ref<Node> button = Show(R"(SlabButton { objectName: "go" })");
  StepFrames(3);
  // Without a cover that is still partly visible, the tap check below would prove nothing, so the
  // test stops here.
  ASSERT_GT(player.Find("sceneCover")->Alpha(), 0) << "still fading";
  EXPECT_THAT(player.TappableButtons(), testing::Contains(button));
  ExpectAtRestIn(2);
}

TEST_F(SceneLoader, ASeamlessSwitchShowsNoCover) {
  const Task<> load = InstantlyFinishLoad(Get(1, true), true);
  // The load runs during these steps, so a cover that appeared only briefly would be noticed too.
  EXPECT_FALSE(StepUntil([&] { return player.Sees("sceneCover"); }, 1s));
  Await(load);
  ExpectAtRestIn(1);
}

TEST_F(SceneLoader, ATimeOutWhileLoadingReturnsToThePreviousScene) {
  Await(InstantlyFinishLoad(Get(1)));
  const Scope request;
  EXPECT_THROW(Await(Get(2, false, request.Token(100ms))), OperationCanceledException);
  ExpectAtRestIn(1);
}

TEST_F(SceneLoader, CancellingAfterTheActivationRestoresThePreviousScene) {
  Await(InstantlyFinishLoad(loader->GetScene("Gallery")));
  const Ref<Scene> gallery = Scene::Active();
  const auto scene = Await(Get(2));
  const Scope request;
  // The predicate never holds, so only the one-second token can end the wait, by which time the
  // new scene has been activated.
  EXPECT_THROW(Await(scene->FinishLoad(false, {&stage, [] { return false; }}, request.Token(1s))),
               OperationCanceledException);

  Await(scene->CancelLoad());
  EXPECT_FALSE(scene->Content);
  EXPECT_EQ(Scene::Active(), gallery);
  EXPECT_EQ(loader->CurrentSceneName(), "Gallery");
  // Loading scene 2 had replaced the current container, so cancelling must put back the gallery's
  // own.
  EXPECT_EQ(CurrentContainer::DiContainer.Get(), gallery->GetContainer());
  ExpectIdle();
}

TEST_F(SceneLoader, EveryFailureLiftsTheCoverAndFreesTheLoader) {
  EXPECT_THROW(Await(loader->GetScene("Nowhere")), std::invalid_argument);
  ExpectIdle();

  ExpectError("Previous scene is null");
  // The inner await yields the loaded scene and the outer one its cancellation. No scene came
  // before it, hence the expected error.
  Await(Await(Get(1))->CancelLoad());
  ExpectIdle();

  ExpectError("Cannot find scene");
  const auto vanishing = Await(Get(2));
  // The content is unloaded behind the loader's back. Cancelling then finds no scene to remove,
  // but must still lift the cover and free the loader.
  vanishing->Content->Unload();
  Await(vanishing->CancelLoad());
  ExpectIdle();

  Await(InstantlyFinishLoad(Get(3)));
  ExpectAtRestIn(3);
}

}  // namespace
}  // namespace Testing
