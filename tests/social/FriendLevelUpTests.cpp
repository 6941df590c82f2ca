/*
 * Plays the level-ups of befriended townspeople on the UI stage: the pop-ups that offer gifts, the
 * claims they send, and the hearts that fill an avatar's ring. The fixture builds the gifts as
 * shop bundles and writes their ids into the levels of segment, which Befriend passes on with each
 * new friend. A test therefore changes segment first and adds its friends afterwards. ShowAll
 * starts the row of pop-ups, Shown reads the open one after letting time pass, and a tap on claim
 * leads to the next.
 */
#include "clubhouse/npc/NpcFactory.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "engine/audiosignals/AudioSignals.h"
#include "framework/assets/IResourceManager.h"
#include "profile/player/LevelStrategy.h"
#include "protocol/common/LevelCommands.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "social/SocialInstaller.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/friends/FriendInstaller.h"
#include "social/friends/FriendServiceModel.h"
#include "social/friends/IFriendLevelUpService.h"
#include "social/messages/FriendshipBusMessages.h"
#include "support/FakeInventory.h"
#include "support/ShopCatalog.h"
#include "ui/SharedUiTest.h"
#include "ui/bag/InventoryDtos.h"

using CV::Framework::Shop::Data::Conversion::EntityFactory;
using CV::Framework::Shop::Data::Conversion::ShopModelConverter;
using Plumtide::PlatformClient::Messages::Notify::Friends::FriendClaimLevelUpGiftNotify;
using Plumtide::Services::Friends::Domain::NpcFriendPtr;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Friends;
using CV::Framework::Inventory::MerchandiseType;

constexpr int Devade = 661;
constexpr int Cookie = 664;

/// Two townspeople, whose levels 2 and 3 bring gifts: coins and diamonds, and the same coins twice over.
class FriendLevelUps : public SharedUiTest {
 protected:
  FriendLevelUps() {
    using namespace CV::Framework::Shop;
    RegisterFriendLevelUpViews();
    Services->Bind<FriendServiceModel>();
    Services->Bind<FriendLpsConfig>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<FakeInventory>();
    Services->Bind<Services::NPC::NpcFactory>();
    Services->Bind<ShopModel>();
    Services->Bind<EntityFactory>();
    Services->BindInstance(std::make_shared<ShopConfig>());

    ShopCatalog shop;
    const auto coins = shop.Line(MerchandiseType::PlayMoney, 2, 100);
    const auto second = shop.Bundle({coins, shop.Line(MerchandiseType::PlayMoney, 6, 5)});
    // The gift holds 40 coins and a bundle with 60 more of the same, which the pop-up has to add
    // up to 100.
    const auto third = shop.Bundle(
        {shop.Line(MerchandiseType::PlayMoney, 2, 40), shop.Bundle({shop.Line(MerchandiseType::PlayMoney, 2, 60)})});
    shop.Root(Data::Raw::CategoryType::Rewards, {second, third});
    // Fills the ShopModel from the raw catalog, so it has to come after the bindings and before a
    // pop-up looks up a gift.
    Services->Create<ShopModelConverter>()->Convert(*shop.Message.rootCategories, *shop.Message.products);
    segment.levels.emplace();
    // The first pair fixes the type for the whole list; 0L makes its second member wide enough for
    // a bundle id. A gift of 0 means that level 1 brings none.
    for (const auto& [level, gift] : {std::pair{1, 0L}, {2, second}, {3, third}}) {
      Nio::Level entry{.num = static_cast<std::int16_t>(level), .exp = level * 100};
      entry.settings.emplace().push_back({.levelUpGift = gift});
      segment.levels->push_back(entry);
    }
    Enter(FriendInstaller::InstallBindings);
  }

  // The levels after lastClaimed, up to and including level, are the ones still owed a pop-up: 1
  // and 3 give levels 2 and 3, and equal numbers give none.
  NpcFriendPtr Befriend(int typeId, std::string assetName, int instanceId, int lastClaimed, int level) {
    auto& model = *Services->Resolve<FriendServiceModel>();
    CV::Framework::Customization::InventoryPart::DataPart::GameItemDto definition;
    definition.Id = typeId;
    definition.TypeId = typeId;
    definition.AssetName = std::move(assetName);
    model.AddNpc(definition, {.InstanceId = instanceId}, FromResult(Sprite()), &segment);
    const NpcFriendPtr npc = model.GetNpcFriend(instanceId);
    npc->Friendship->LastClaimedLevel = lastClaimed;
    npc->Friendship->Level = level;
    return npc;
  }

  static Task<> ShowAll() { return Resolve<IFriendLevelUpService>()->ShowAvailableLevelUpPopUps(); }

  /// Of the pop-up that is open, or empty.
  std::string Shown() {
    // Long enough for one pop-up to close and the next to open, so the text read is not that of
    // the old one.
    StepFor(700ms);
    if (!player.Sees("friendLevelUp")) return "";
    return player.TextOf("friendLevelUp/name") + " " + player.TextOf("friendLevelUp/level") + ": " +
           player.TextOf("friendLevelUp/rewards");
  }

  Nio::Segment segment;
  const std::vector<FriendClaimLevelUpGiftNotify>& claims = Record<FriendClaimLevelUpGiftNotify>();
};

TEST_F(FriendLevelUps, EachNewLevelHasItsPopUpInTurnAndClosingOneClaimsItsGift) {
  Befriend(Devade, "npc_devade", 501, 1, 3);
  Befriend(Cookie, "npc_cookie", 502, 2, 2);
  Befriend(665, "npc_donna", 503, 3, 3);
  // The task is kept, since it completes only when the last pop-up has been closed.
  const Task<> shown = ShowAll();

  EXPECT_EQ(Shown(), "Devade 2: 100 5");
  player.Screenshot("friend-level-up");
  // A second call while pop-ups are showing ends at once and adds none, which the two claims
  // counted below confirm.
  EXPECT_TRUE(ShowAll().IsCompleted());
  player.Tap("friendLevelUp/claim");
  // The same coins from the bundle and from the one inside it make one line.
  EXPECT_EQ(Shown(), "Devade 3: 100");
  player.Tap("friendLevelUp/claim");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(shown.IsCompleted());

  // One claim for each level of Devade. The other two friends have nothing unclaimed and add none.
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_TRUE(claims[0].IsNpc);
  EXPECT_EQ(claims[0].FriendId, 501);
  EXPECT_EQ(claims[1].FriendId, 501);
}

TEST_F(FriendLevelUps, ALevelWithoutAGiftStillHasItsPopUp) {
  Speak("de");
  // The list counts from 0, so at(1) is level 2. Its gift goes before the friend is added.
  segment.levels->at(1).settings->clear();
  Befriend(Cookie, "npc_cookie", 502, 1, 2);
  const Task<> shown = ShowAll();
  EXPECT_EQ(Shown(), "Cookie 2: ");
  player.Screenshot("friend-level-up-de");
  player.Tap("friendLevelUp/claim");
  StepFor(500ms);
  EXPECT_TRUE(shown.IsCompleted());
  // Closing the pop-up sends the claim even though there is nothing to receive.
  EXPECT_EQ(claims.size(), 1u);
}

// A friendship that grows from a place on screen, as for a mission's reward.
TEST_F(FriendLevelUps, HeartsFlyFromWhereTheFriendshipGrewAndFillTheRingOneByOne) {
  RegisterSocialViews();
  // Level 2 starts at 20,000, so the growth from 2,000 to 12,000 stays within level 1 and the ring
  // does not start over.
  segment.levels = {{.num = 1, .exp = 0}, {.num = 2, .exp = 20'000}};
  const NpcFriendPtr npc = Befriend(Devade, "npc_devade", 501, 1, 1);
  npc->Friendship->Experience = 2'000;
  const Ref<Node> origin = Show("Item { width: 20; height: 20 }", canvas);
  // Origin and avatar stand at opposite sides of the screen, which gives the hearts a way to fly.
  origin->SetAnchoredPosition({-500, -250});
  const auto avatar = Await(Resolve<IResourceManager>()->InstantiateAsync<FriendAvatarComponentView>(
      "CoreGameUI/Lobby/Friends/FriendAvatar", canvas));
  avatar->GetNode().SetAnchoredPosition({400, 200});
  avatar->ApplyModel(npc);
  StepFrames(2);
  const auto& sounds = Record<Engine::Audio::Signals::Rewards::RewardHearts>();
  const auto& ring = avatar->LevelFillComponent();

  EXPECT_EQ(avatar->AnimateFriendshipLevel(12'000, WindowLayer::Screen, origin), 1s);
  StepFor(300ms);
  player.Screenshot("friendship-hearts");
  // The first heart to arrive moves the ring one step.
  ASSERT_TRUE(StepUntil([&] { return ring.TargetExperience() > 2'000; }, 2s));
  // The first heart brings just a part of the growth; the whole 12,000 is reached with the last.
  EXPECT_LT(ring.TargetExperience(), 12'000);
  StepFor(2s);
  // A difference of 10000 is nine hearts, each a step of the ring and a sound.
  EXPECT_EQ(sounds.size(), 9u);
  EXPECT_EQ(ring.TargetExperience(), 12'000);

  // Without a place to come from, or for a fall, the ring moves alone, with one sound.
  EXPECT_EQ(avatar->AnimateFriendshipLevel(5'000, WindowLayer::Screen, nullptr), 0s);
  EXPECT_EQ(ring.TargetExperience(), 5'000);
  // Nine sounds from the hearts and one from this change.
  EXPECT_EQ(sounds.size(), 10u);
}

}  // namespace
}  // namespace Testing
