/*
 * Runs friends, gifts, mails and Facebook linking through the real services of a signed-in guest.
 * The other side is played either by a second player who speaks the wire protocol directly or by a
 * change made on the server itself. Effects arrive asynchronously, so the tests act, step until
 * the client's model shows the change, and only then go on to the step that depends on it.
 */
#include "accounts/signals/SignedInSignal.h"
#include "bootstrap/SignedInTest.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "profile/signals/ConnectToFbClickSignal.h"
#include "protocol/common/BuddyCommands.h"
#include "protocol/common/GiftCommands.h"
#include "server/economy/Mailbox.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/friends/IPTDFriendService.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"
#include "social/inbox/IInboxService.h"
#include "support/server/WirePlayer.h"

using Plumtide::Services::Friends::Domain::NpcFriendPtr;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Services::Friends;
using namespace Social::Gifts;
using CV::Framework::Inbox::IInboxService;

using SocialServices = SignedInTest;

TEST_F(SocialServices, TwoPlayersBecomeFriendsAndExchangeGifts) {
  const int ownId = *Get<IUserModel>().UserId();
  const auto& friends = Get<IFriendServiceModel>();
  // The second player has no client services: it sends and awaits protocol messages by hand.
  WirePlayer other(server);
  Get<IPTDFriendService>().AddFriend(other.Name);
  ASSERT_TRUE(StepUntil([&] { return friends.GetUser(other.Id) != nullptr; }));
  // The request shows up at once as a user entry, but it is only outgoing until the other player
  // accepts it.
  EXPECT_TRUE(friends.GetUser(other.Id)->User->Outgoing);
  // The answer names the player who asked, hence ownId as bid, together with the acceptance.
  other.Send(
      With<Nio::CAckAddBuddy>([&](auto& answer) { std::tie(answer.bid, answer.accept) = std::pair(ownId, true); }));
  ASSERT_TRUE(StepUntil([&] { return friends.GetUser(other.Id)->FriendStatus() == FriendStatus::Confirmed; }));

  auto& gifts = Get<IPTDGiftService>();
  const auto& model = Get<IPTDGiftServiceModel>();
  // The same bundle is used in both directions: first as the gift sent, then as the product
  // received.
  const std::int64_t bundle = gifts.GetAvailableGiftIds().at(0);
  gifts.SendGift({other.Id}, bundle);
  EXPECT_EQ(other.Await<Nio::SGiftNotify>().gift->senderId, ownId);
  // Before the first gift is counted there may be no entry for the friend, and GetOrDefault covers
  // that.
  EXPECT_TRUE(StepUntil([&] { return model.NumberOfSentByUid().GetOrDefault(other.Id) == 1; }));

  other.Send(With<Nio::CGiftSend>([&](auto& gift) {
    gift.recipients = std::vector<std::int64_t>{ownId};
    gift.productId = bundle;
  }));
  // Must hold before the claim, which looks the gift up under the sender's id.
  ASSERT_TRUE(StepUntil([&] { return model.UserIdToGiftsMap().ContainsKey(other.Id); }));
  gifts.ClaimGift(*model.UserIdToGiftsMap().At(other.Id));
  // The friend's gift is the only one received here, so claiming it has to leave the model empty.
  EXPECT_TRUE(StepUntil([&] { return model.GiftById().IsEmpty(); }));
}

TEST_F(SocialServices, TheTownspeopleAreFriendsFromTheStart) {
  const auto& npcs = Get<IFriendServiceModel>().Npc();
  ASSERT_FALSE(npcs.IsEmpty());
  const NpcFriendPtr first = npcs.Values().front();
  EXPECT_TRUE(first->Friendship);
  EXPECT_FALSE(first->DisplayName().empty());
  // The friendship and the name are there immediately, while the avatar may need some steps to
  // load.
  EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(*first->Avatar()); }));
}

TEST_F(SocialServices, AMailsRewardIsClaimed) {
  auto& inbox = Get<IInboxService>();
  // The inbox need not be empty at the start, so the test waits for growth and not for a fixed
  // count.
  const std::size_t before = inbox.GetAllClaimableMails().size();
  const Server::Mail mail{.Title = "For you", .Bundle = Get<IPTDGiftService>().GetAvailableGiftIds().at(0)};
  // Posted on the server's side, into the account with this player's id; the client learns of it
  // only through its inbox.
  server->Change(*Get<IUserModel>().UserId(),
                 [&](auto& account) { server->Get<Server::Mailbox>().Send(account, mail); });
  ASSERT_TRUE(StepUntil([&] { return inbox.GetAllClaimableMails().size() > before; }));

  // The new mail is expected at the end of the list. The pointer is kept so that the claim can be
  // watched on the same mail.
  const auto received = inbox.GetAllClaimableMails().back();
  inbox.ClaimMails({received->Id});
  EXPECT_TRUE(StepUntil([&] { return *received->RewardClaimed; }));
}

TEST_F(SocialServices, LinkingFacebookClearsTheSessionAndStartsOver) {
  std::vector<std::string> sent;
  // Declared after the list, so it is destroyed first and no subscription outlives the vector that
  // it writes to.
  const Scope listening;
  Get<ISignalSubscriber>().Subscribe<CV::Framework::Clearable::Signals::ClearSignal>(listening,
                                                                                     [&] { sent.push_back("clear"); });
  Get<ISignalSubscriber>().Subscribe<Scenes::Login::SignedInSignal>(listening, [&] { sent.push_back("signed in"); });
  Get<ISignalSender>().SendEmpty<Services::Settings::ConnectToFbClickSignal>();
  player.WaitFor("consent");
  player.Tap("consent/allow");
  // Stepping stops at the first signal seen, so the check below holds only if the sign-in has
  // followed the clearing by then.
  ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
  EXPECT_THAT(sent, testing::ElementsAre("clear", "signed in"));
}

}  // namespace
}  // namespace Testing
