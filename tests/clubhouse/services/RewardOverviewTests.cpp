/*
 * Opens the reward window with two bundle items, steps until its view has made a line for each,
 * then closes it through its button.
 */
#include "framework/inventory/RewardOverviewWindowFactory.h"
#include "support/scene/SceneTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Inventory;
using RewardOverviews = SceneTest;

TEST_F(RewardOverviews, ListALineForEachItemAndCloseByTheirButton) {
  RegisterInventoryViews();
  EnterScene(InstallInventoryWindows);
  // Both items have the same type, so a count of two also shows that equal types are not merged.
  const BundleContent content{{{MerchandiseType::PlayMoney, 2, 100}, {MerchandiseType::PlayMoney, 6, 5}}};
  Windows().Open<RewardOverviewWindowController>(std::make_shared<RewardOverviewWindowParameters>(content));
  const auto view = player.WaitFor("RewardOverview")->GetComponent<RewardOverviewWindowView>();
  EXPECT_TRUE(StepUntil([&] { return view->Items.size() == 2; }));
  player.Tap("close");
  player.WaitUntilGone("RewardOverview");
}

}  // namespace
}  // namespace Testing
