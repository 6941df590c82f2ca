/*
 * Asks the club item factory for one item's sprite under four asset names, stepping frames after
 * each request so the callback can run, then checks the answers and how often the asset was
 * loaded.
 */
#include "ui/SharedUiTest.h"
#include "ui/bag/ClubItemData.h"
#include "ui/factories/IClubItemFactory.h"

namespace Testing {
namespace {

using namespace Plumtide;
using testing::ElementsAre;

class ClubItemSprites : public SharedUiTest {
 protected:
  ClubItemSprites() { Enter(); }
};

TEST_F(ClubItemSprites, SpritesAreLoadedOnce) {
  const auto item = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>();
  std::vector<bool> delivered;
  const Callback<void(Sprite)> note(&stage, [&](Sprite sprite) { delivered.push_back(static_cast<bool>(sprite)); });
  ExpectError("Asset name is null");
  ExpectError("There is no asset");
  ExpectError("Can't find sprite for ClubItemSprites/missing.png");
  for (const char* name : {"", "missing", "Delivery/c_delivery_safe", "Delivery/c_delivery_safe"}) {
    item->AssetName = name;
    Resolve<Scenes::Generic::Factories::IClubItemFactory>()->GetSprite(item, note);
    StepFrames(2);
  }
  // Four requests bring three callbacks: one of the two bad names gets no answer, while both
  // requests for the safe do.
  EXPECT_THAT(delivered, ElementsAre(false, true, true));
  // The repeated name must be served without a second load.
  EXPECT_EQ(CountLogged("Try load ClubItemSprites/Delivery"), 1);
}

}  // namespace
}  // namespace Testing
