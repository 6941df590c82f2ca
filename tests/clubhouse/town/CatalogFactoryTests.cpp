/*
 * Asks the catalog factory for the cover images of page collections and gathers what its callbacks
 * receive. The fixture enters a scene that holds the factory and an app state that stays at
 * preloading, then resolves the factory from it. Answers come some frames later, so each test
 * steps until it has counted as many as it asked for.
 */
#include <gmock/gmock.h>

#include "app/states/IAppStateService.h"
#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/catalog/CatalogFactory.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"

using Plumtide::Services::Clubhouse::Catalog::Proxy::CatalogPageCollection;

namespace Testing {
namespace {

using namespace Plumtide::Services::Clubhouse::Catalog;
using Plumtide::Scenes::Clubhouse::Factory::Catalog::CatalogFactory;
using Plumtide::Services::AppStates::IAppStateService;
using Plumtide::Services::AppStates::Domain::AppState;

/// Still loading: the factory makes no catalog view of its own meanwhile.
struct Loading final : IAppStateService {
  DESCRIBE_BASES(Loading, IAppStateService)
  const ReactiveProperty<AppState>& CurrentState() const override { return State; }
  ReactiveProperty<AppState> State{AppState::Preloading};
};

class CatalogCovers : public SharedUiTest {
 protected:
  CatalogCovers() {
    Enter([](Container& scene) {
      scene.Bind<Loading>();
      scene.Bind<CatalogFactory>();
    });
    factory = Resolve<CatalogFactory>();
  }

  // Builds a collection with just the two things that the choice of a cover rests on, its index
  // and its list of cover addresses. The list may be empty.
  static std::shared_ptr<const CatalogPageCollection> Collection(int index, std::vector<std::string> covers) {
    auto config = std::make_shared<CatalogClientSectionConfig>();
    for (auto& cover : covers) config->CoverImages.push_back({.Address = std::move(cover)});
    return std::make_shared<CatalogPageCollection>(
        CatalogPageCollection{.CollectionIndex = index, .CatalogClientSectionConfig = config});
  }

  std::shared_ptr<CatalogFactory> factory;
};

TEST_F(CatalogCovers, TakeTheCoversInTurnAndLoadEachOnceForRequestsAtOnce) {
  // The index wraps around the list: 7 modulo 3 is 1, which picks the second cover, the gem.
  const auto collection = Collection(7, {"Icons/coin.png", "Icons/gem.png", "Icons/star.png"});
  std::vector<Sprite> covers;
  const Callback<void(Sprite)> keep{Services.get(), [&](Sprite sprite) { covers.push_back(sprite); }};
  factory->LoadCoverImage(collection, keep);
  // Asked for before the first request has been answered; both callers must still get an answer,
  // and the same sprite.
  factory->LoadCoverImage(collection, keep);
  EXPECT_TRUE(StepUntil([&] { return covers.size() == 2; }));
  ASSERT_TRUE(covers[0]);
  EXPECT_EQ(covers[0], covers[1]);
  EXPECT_EQ(covers[0], Sprite::Load("Icons/gem.png"));
}

TEST_F(CatalogCovers, AFailedLoadAnswersNoneAndIsTriedAgain) {
  ExpectError("Cannot load the catalog cover");
  ExpectError("has no cover images");
  int answers = 0, pictures = 0;
  const Callback<void(Sprite)> keep{Services.get(), [&](Sprite sprite) {
                                      ++answers;
                                      // An empty sprite counts as an answer but not as a picture.
                                      pictures += sprite ? 1 : 0;
                                    }};
  factory->LoadCoverImage(Collection(0, {"Icons/missing.png"}), keep);
  // With no covers there is nothing to pick by index, so the callback gets an empty sprite and the
  // log an error.
  factory->LoadCoverImage(Collection(0, {}), keep);
  EXPECT_TRUE(StepUntil([&] { return answers == 2; }));
  // The first failure has been answered by now. A third answer shows that the failed address does
  // not block a later request for it.
  factory->LoadCoverImage(Collection(0, {"Icons/missing.png"}), keep);
  EXPECT_TRUE(StepUntil([&] { return answers == 3; }));
  EXPECT_EQ(pictures, 0);
}

}  // namespace
}  // namespace Testing
