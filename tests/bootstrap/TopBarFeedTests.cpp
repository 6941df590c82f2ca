/*
 * Checks how much unclaimed experience the top bar's feed reports for the mails in the inbox. The
 * fixture starts the shop, inbox, delivery and feed services together, then delivers a shop
 * catalogue of three bundles. Each mail names a bundle, and the feed has to look up that bundle's
 * experience in the shop.
 */
#include "bootstrap/TopBarFeed.h"
#include "clubhouse/delivery/DeliveryItemsService.h"
#include "framework/core/time/TimerPool.h"
#include "social/inbox/InboxService.h"
#include "social/inbox/InboxServiceModel.h"
#include "support/DataFolder.h"
#include "support/ShopCatalog.h"
#include "support/ShopClient.h"
#include "support/WireTest.h"

using CV::Framework::Core::Timers::TimerPool;

namespace Testing {
namespace {

using namespace Plumtide;
using Kind = ShopCatalog::Kind;

/// The feed over the real shop, inbox and deliveries, with mails that the test posts.
struct TopBarFeedTest : DataFolder, WireTest {
  TopBarFeedTest() {
    BindTheShopClient(*Services);
    Services->Bind<TimerPool>();
    Services->Bind<CV::Framework::Inbox::InboxServiceModel>();
    Services->Bind<CV::Framework::Inbox::InboxService>();
    Services->Bind<Plumtide::Services::Clubhouse::Delivery::DeliveryItemsService>();
    Services->Bind<TopBarFeed>();
    // The services must be running before the catalogue arrives, or nobody would be there to
    // receive it.
    Services->Start();
    shop.Root(4, {chairs, lesson, course});
    Server->Receive(shop.Message);
  }

  // Hands the mail straight to the message handlers as if it had just been received. An empty
  // title makes it a delivery mail; a title makes it a letter.
  void Post(std::int64_t id, std::int64_t bundle, std::string title = "") {
    static_cast<IMessageSyncSender&>(*Messages).Send(CV::Framework::Inbox::NewInboxMailSync{
        .Mail = {.id = id, .title = std::move(title), .rewardProductId = bundle}});
  }

  std::int64_t Unclaimed() {
    return Services->Resolve<Scenes::Generic::UI::TopBar::ITopBarFeed>()->UnclaimedExperience();
  }

  // Has to stay above the bundles, whose initialisers call it in the order of declaration.
  ShopCatalog shop;
  // Holds no experience, so a mail with it must add nothing.
  const std::int64_t chairs = shop.Bundle({shop.Line(Kind::PlayMoney, 2, 500), shop.Line(Kind::GameItem, 1, 3)});
  const std::int64_t lesson = shop.Bundle({shop.Line(Kind::Experience, 0, 5000), shop.Line(Kind::PlayMoney, 2, 70)});
  // Two experience lines in one bundle are added up: 1200 + 300 = 1500.
  const std::int64_t course = shop.Bundle({shop.Line(Kind::Experience, 0, 1200), shop.Line(Kind::Experience, 0, 300)});
};

TEST_F(TopBarFeedTest, TheUnclaimedExperienceIsThatOfTheBundlesInTheDeliveryMails) {
  EXPECT_EQ(Unclaimed(), 0);
  Post(1, chairs);
  Post(2, lesson);
  Post(3, course);
  // The same bundle in a second mail counts a second time.
  Post(4, lesson);
  Post(5, 999);                 // a product that the shop does not know
  Post(6, lesson, "A letter");  // for the inbox, not for the clubhouse
  // Mails 2, 3 and 4 count, 11500 in all; mails 1, 5 and 6 add nothing.
  EXPECT_EQ(Unclaimed(), 5000 + 1500 + 5000);
}

}  // namespace
}  // namespace Testing
