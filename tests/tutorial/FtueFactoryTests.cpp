/*
 * Checks the tutorial's factory at both ends: the plain lookup from a view's name to its
 * template's address, and the making of views and of the pointing hand in a scene. The fixture
 * resolves the factory through its interface, and the scene tests await what it returns, expecting
 * an empty result or a throw.
 */
#include "support/scene/SceneTest.h"
#include "tutorial/GreetingScript.h"
#include "tutorial/stage/FtueFactory.h"

namespace Testing {
namespace {

class ScoreboardView final : public FtueControllerView<GreetingModel> {};

class TutorialFactory : public SceneTest {
 protected:
  // The factory is bound before the scene is entered and resolved only after that.
  TutorialFactory() {
    Services->Bind<FtueFactory>();
    EnterScene();
    factory = Services->Resolve<IFtueFactory>();
  }

  std::shared_ptr<IFtueFactory> factory;
};

// The lookup is static, so this needs neither scene nor services. The result screen's address is
// empty here, and a method of its own, CreateResultScreenFtueObject, makes that view.
TEST(TutorialFactoryTable, EachStagesViewHasItsAddressAndTheSecondRoundsIsNotNamedAfterItsStage) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"EstablishingSceneView", "CommonUI/FTUE/Scenes/FTUE_EstablishingScene"},
      {"CoreGameFirstFtueView", "CommonUI/FTUE/Scenes/FTUE_FirstCoreGame"},
      {"SectionUnlockingFtueView", "CommonUI/FTUE/Scenes/FTUE_SectionUnlocking"},
      {"CardSelectionFtueView", "CommonUI/FTUE/Scenes/FTUE_CardSelection"},
      {"CoreGameSecondFtueView", "CommonUI/FTUE/Scenes/FTUE_SecondCoreGame"},
      {"MissionsFtueView", "CommonUI/FTUE/Scenes/FTUE_Missions"},
      {"CatalogFtueView", "CommonUI/FTUE/Scenes/FTUE_Catalog"},
      {"NameSelectionFtueView", "CommonUI/FTUE/Scenes/FTUE_NameSelection"},
      {"ResultScreenFtueView", ""},
  };
  for (const auto& [view, address] : cases) EXPECT_EQ(FtueFactory::StageViewAddress(view), address) << view;
}

TEST_F(TutorialFactory, AViewThatNoStageShowsIsNotMadeAndNotComplainedOf) {
  EXPECT_FALSE(Await(factory->CreateFtueObjectForStage<ScoreboardView>()));
}

TEST_F(TutorialFactory, AViewThatCannotBeMadeIsNoneAfterAnErrorLine) {
  ExpectError("Cannot instantiate object CommonUI/FTUE/Scenes/FTUE_ResultScreen");
  AllowError("FTUE_ResultScreen");
  // This test's scene knows no view class of the template.
  AllowError("view classes are named ResultScreenFtueView");
  EXPECT_FALSE(Await(factory->CreateResultScreenFtueObject<ScoreboardView>()));
}

TEST_F(TutorialFactory, AHandWithoutAParentFails) {
  EXPECT_THROW(Await(factory->CreateHandPointer({})), NullReferenceException);
}

}  // namespace
}  // namespace Testing
