/*
 * Runs asset lookup, loading, instantiation, download progress, variant choice and pooling against
 * a scene, and pins down how each of them fails as well as what it yields. Work that takes frames
 * is driven to its end by Await or by stepping frames, so anything that must hold earlier is
 * checked before that. A failure that is logged has to be announced with ExpectError ahead of the
 * call that causes it. The download tests bind a subclass of BundledAssets with fixed answers, so
 * no real download is involved.
 */
#include "engine/core/Loader.h"
#include "engine/core/Pools.h"
#include "engine/core/PtdFactory.h"
#include "framework/assets/ComponentFactory.h"
#include "framework/assets/ResourceManager.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/application/CvAppInfo.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "support/scene/SceneTest.h"

using Plumtide::Engine::Core::Loader;
using Plumtide::Engine::Core::PtdFactory;
using Plumtide::Engine::Core::Pooling::AsyncComponentPool;
using Plumtide::Engine::Core::Pooling::DumbPool;

namespace Testing {
namespace {

using namespace CV::Framework::AssetsManager;
using namespace Plumtide::Engine;
using CV::Framework::Core::ApplicationInfo::TargetDeviceType;
using testing::ElementsAre;

// This template has a Button on its root and no Canvas, so asking for a Canvas here reaches the
// failure for a missing component rather than for a missing asset.
constexpr auto ButtonAddress = "Prefabs/Windows/OutsideAreaButton.prefab";

class Assets : public SceneTest {
 protected:
  Assets() {
    EnterScene([](Container& scene) {
      scene.Bind<PtdFactory>();
      scene.Bind<ComponentFactory>();
    });
  }

  static IResourceManager& Resources() { return *Resolve<IResourceManager>(); }
  static PtdFactory& Factory() { return *Resolve<PtdFactory>(); }
};

TEST_F(Assets, AKeyExistsIfItsKindOfAssetOrAFolderOfThemDoes) {
  // The extension may be left off, but a wrong one does not match: "Icons/coin.prefab" fails
  // although "Icons/coin" exists. A key that climbs out with ".." fails even where the path would
  // lead back to a sprite.
  for (const auto& [key, exists] : {std::pair{"Icons/coin.png", true},
                                    {"Icons/coin", true},
                                    {"Icons", true},
                                    {ButtonAddress, true},
                                    {"Icons/coin.prefab", false},
                                    {"Icons/none.png", false},
                                    {"../sprites/Icons/coin.png", false},
                                    {"", false}}) {
    EXPECT_EQ(Await(Resources().AssetExists(key)), exists) << key;
    EXPECT_EQ(Await(Resources().DownloadAsset(key)).Status(),
              exists ? OperationStatus::Succeeded : OperationStatus::Failed);
  }
  // A folder's key loads as a list of what is in it.
  EXPECT_GT(Await(Resources().LoadAssetAsync<SpriteList>("Icons")).size(), 10u);
}

TEST_F(Assets, ALoadNeverEndsAtOnceAndNeverThrows) {
  const auto load = Resources().LoadAssetAsync<Sprite>("Icons/coin.png");
  // This has to be read before Await, which steps the load to its end.
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_TRUE(Await(load));

  // One failed load logs two errors and its attempt twice, and still ends with an empty result
  // instead of an exception.
  ExpectError("There is no asset Missing.prefab");
  ExpectError("Could not found asset Missing.prefab");
  EXPECT_FALSE(Await(Resources().LoadAssetAsync<Button>("Missing.prefab")));
  EXPECT_EQ(CountLogged("Try load Missing.prefab"), 2);

  // All three requests share the failure callback, so the order of the entries shows which request
  // failed: the template is no Sprite, it has no Canvas, and only the Button is found.
  std::vector<std::string> calls;
  const Action failed(&stage, [&] { calls.push_back("failed"); });
  Resources().LoadAsset<Sprite>(ButtonAddress, {&stage, [&] { calls.push_back("loaded"); }}, failed);
  Resources().Instantiate<Canvas>(ButtonAddress, {&stage, [&] { calls.push_back("canvas"); }}, failed);
  Resources().Instantiate<Button>(ButtonAddress, {&stage, [&] { calls.push_back("button"); }}, failed);
  StepFrames(3);
  EXPECT_THAT(calls, ElementsAre("failed", "failed", "button"));
}

TEST_F(Assets, OnlyTrackedInstancesAreReleased) {
  const auto tracked = Await(Resources().InstantiateAsync<Node>(ButtonAddress));
  const auto untracked = Await(Resources().InstantiateAsync<Node>(ButtonAddress, {}, false, false));
  EXPECT_TRUE(Resources().Release(tracked));
  EXPECT_FALSE(Resources().Release(untracked));
  // A released node is gone only after a frame; the untracked one has to outlive the refused
  // release.
  StepFrames();
  EXPECT_TRUE(!tracked && untracked);
}

TEST_F(Assets, NothingIsMadeForAParentThatIsDestroyedMeanwhile) {
  const Ref<Node> parent = Node::Create("parent");
  parent->Destroy();
  // The destruction has to be complete before the factories are called. A destroyed parent cancels
  // the work, which differs from passing no parent at all.
  StepFrames();
  EXPECT_THROW(Await(Factory().InstantiateObject<Button>(ButtonAddress, parent)), OperationCanceledException);
  EXPECT_THROW(Await(Factory().LoadAndInstantiateObject<Button>(ButtonAddress, parent)), OperationCanceledException);
  EXPECT_THROW(Await(Resolve<IComponentFactory>()->Create<Button>(ButtonAddress, parent)), OperationCanceledException);
  EXPECT_FALSE(player.Sees("OutsideAreaButton"));
}

TEST_F(Assets, TheFactoriesReportWhatTheyCannotMake) {
  const Ref<Node> parent = Node::Create("parent");
  EXPECT_EQ(Await(Factory().InstantiateObject<Button>(ButtonAddress, parent))->GetNode().Parent(), parent);

  // InstantiateObject and Create log their failure and return nothing, while
  // LoadAndInstantiateObject throws, both for an empty parent and for a missing component.
  ExpectError("Cannot instantiate object Missing");
  EXPECT_FALSE(Await(Factory().InstantiateObject<Button>("Missing", parent)));
  ExpectError("Failed instantiation, missing component Canvas on asset reference");
  EXPECT_FALSE(Await(Factory().InstantiateObject<Canvas>(AssetReference{ButtonAddress}, parent)));
  ExpectError("ComponentFactory:  resource is null");
  EXPECT_FALSE(Await(Resolve<IComponentFactory>()->Create<Canvas>(ButtonAddress, parent)));
  EXPECT_THROW(Await(Factory().LoadAndInstantiateObject<Button>(ButtonAddress, {})), NullReferenceException);
  EXPECT_THROW(Await(Factory().LoadAndInstantiateObject<Canvas>(ButtonAddress, parent)), NullReferenceException);
}

TEST_F(Assets, TheFactoriesFindTheComponentBelowTheRootOfTheirTemplate) {
  // Its root has a view of its own, and the tween that fades it lies on a child.
  constexpr auto address = "CommonUI/Generic/Loader";
  // The first check keeps a null result from being dereferenced; the other two hold only if the
  // tween's node lacks the Loader itself but has it further up.
  const auto isBelowTheRoot = [](const Ref<TweenAnimation>& made) {
    return made && !made->GetNode().GetComponent<Loader>() && made->GetNode().GetComponentInParent<Loader>();
  };
  EXPECT_TRUE(isBelowTheRoot(Await(Factory().InstantiateObject<TweenAnimation>(address))));
  EXPECT_TRUE(
      isBelowTheRoot(Await(Factory().LoadAndInstantiateObject<TweenAnimation>(address, Node::Create("parent")))));
  EXPECT_TRUE(isBelowTheRoot(Await(Resolve<IComponentFactory>()->Create<TweenAnimation>(address))));
  EXPECT_TRUE(isBelowTheRoot(Await(Resources().InstantiateAsync<TweenAnimation>(address))));
}

TEST_F(Assets, ASpriteReferenceKeepsWhatItHasLoaded) {
  const auto reference = FromJson<AssetReferenceSprite>(Json("Icons/coin.png"));
  const Sprite sprite = Await(Factory().LoadSprite(reference));
  EXPECT_TRUE(sprite);
  // Result is read without Await, so the second load must already be complete when it is returned.
  EXPECT_EQ(Factory().LoadSprite(reference).Result(), sprite);
}

/// A download that the test moves on by hand.
class RemoteAssets final : public BundledAssets {
 public:
  DESCRIBE_BASES(RemoteAssets, BundledAssets)

  Task<std::int64_t> GetDownloadSize(std::vector<std::string>) override { return FromResult<std::int64_t>(700); }
  std::shared_ptr<const AssetDownload> DownloadDependencies(std::vector<std::string>) override { return Download; }

  // Each request gets this same object, so one assignment by the test moves all running downloads
  // at once.
  const std::shared_ptr<AssetDownload> Download = std::make_shared<AssetDownload>();
};

using Downloads = SceneTest;

TEST_F(Downloads, EachFormReportsItsOwnMeasureOfProgress) {
  Services->Bind<RemoteAssets>();
  const auto resources = Resolve<IResourceManager>();
  AssetDownload& download = *Resolve<RemoteAssets>()->Download;
  // The two numbers differ so that the reports show which one a form reads: 0.25 for a single key,
  // 0.5 for several.
  download = {OperationStatus::None, 0.25f, 0.5f};
  EXPECT_FALSE(Await(resources->IsReadyToUse("big")));

  // Declared before the routines, because the callbacks write into these vectors by reference and
  // must not outlive them.
  std::vector<float> ofTask, ofOne, ofMany;
  const auto into = [this](std::vector<float>& seen) {
    return IResourceManager::Progress(&stage, [&seen](float progress) { seen.push_back(progress); });
  };
  Routines routines(&stage);
  const auto task = resources->DownloadAsset("big", into(ofTask));
  routines.Start(resources->DownloadAsset("big", into(ofOne), {}));
  routines.Start(resources->DownloadAssets({"big", "bigger"}, into(ofMany), {}));
  // No frame has been stepped since the three were started, so their first reports were made on
  // starting. Only the form for one key with a completion callback reports the final 1 as well.
  download = {OperationStatus::Succeeded, 1, 1};

  EXPECT_TRUE(Await(task).IsDone());
  EXPECT_THAT(ofTask, ElementsAre(0.25f));
  EXPECT_THAT(ofOne, ElementsAre(0.25f, 1));
  EXPECT_THAT(ofMany, ElementsAre(0.5f));
}

class Variants final : public BundledAssets {
 public:
  DESCRIBE_BASES(Variants, BundledAssets)

  Task<std::vector<ResourceLocation>> GetResourceLocations(std::string key) override {
    if (key.empty()) co_return {};
    // The winner is never the first entry, so taking the first location would fail each of the
    // choices below.
    co_return {{"remote", {"mobile_assets_all.bundle"}},
               {"plain", {"x_builtin_assets_all.bundle"}},
               {"german", {"de_builtin_assets_all.bundle"}},
               {"germanMobile", {"mobile_de_builtin_assets_all.bundle"}}};
  }
};

TEST_F(Downloads, TheMostSpecificVariantWins) {
  Services->Bind<Variants>();
  const auto chosen = [this](std::string key = "logo") {
    // A new manager for each choice is made with the bindings as they stand by then. They add up:
    // the language stays bound when the device type joins it.
    const auto resources = Services->Create<ResourceManager>();
    const auto location = Await(resources->GetResourceLocation(key));
    return location ? location->InternalId : "none";
  };
  EXPECT_EQ(chosen(), "plain");
  Speak("de");
  Services->BindInstance(CV::Framework::Localization::Core::LocalizationManager::Instance());
  EXPECT_EQ(chosen(), "german");
  Services->BindInstance(std::make_shared<TargetDeviceType>(TargetDeviceType::Mobile));
  EXPECT_EQ(chosen(), "germanMobile");
  ExpectError("Cant find  object for mobile with de");
  EXPECT_EQ(chosen(""), "none");
}

TEST_F(Assets, APoolParksItsItemsAndMakesMoreWhenItRunsOut) {
  const Ref<Node> parking = Node::Create("parking");
  int released = 0;
  const auto pool = Make<AsyncComponentPool<Button>>(
      Callback<Task<Ref<Button>>()>(&stage, [] { return Factory().InstantiateObject<Button>(ButtonAddress); }),
      Callback<void(Button&)>(&stage, [&] { ++released; }), parking, 2);
  // The pool fills itself over several frames, and its parked items stay out of the player's
  // sight.
  ASSERT_TRUE(StepUntil([&] { return pool->Size() == 2; }));
  EXPECT_EQ(parking->Children().size(), 2u);
  EXPECT_FALSE(player.Sees("OutsideAreaButton"));

  // With one of the two parked items destroyed, the second Get can be met only by making another.
  parking->Children().front()->Destroy();
  StepFrames();
  const Ref<Button> first = Await(pool->Get());
  const Ref<Button> second = Await(pool->Get());
  EXPECT_TRUE(first != second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled());

  // Put twice on purpose: the count of 1 shows that a repeated return is not released again, and
  // that Clear leaves alone the item still handed out.
  pool->Put(first);
  pool->Put(first);
  pool->Clear();
  EXPECT_EQ(released, 1);

  // This pool makes nothing itself: it is empty until something is put in, and then gives back
  // that very item.
  DumbPool<Ref<Button>> dumb;
  EXPECT_FALSE(dumb.Get());
  dumb.Put(second);
  EXPECT_EQ(dumb.Get(), second);
}

}  // namespace
}  // namespace Testing
