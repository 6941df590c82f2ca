/*
 * Checks how the party follows the server and how an invitation is shown and answered. PartyTest
 * delivers syncs to a single FriendInviteManager and compares the members as short texts, then
 * adds a second manager in a child container for the lobby. InviteToastTest has a manager in the
 * project and one in the scene from the start, and plays an invitation through its toast. In both,
 * the sync messages stand for the server's answers, so a step that waits for one goes on when the
 * test delivers it.
 */
#include <gmock/gmock.h>

#include "app/states/IAppStateService.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "game/round/messages/RoundSyncs.h"
#include "social/SocialInstaller.h"
#include "social/party/FriendInviteManager.h"
#include "support/FakeAvatars.h"
#include "support/PlayerFixture.h"
#include "ui/SharedUiTest.h"

using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::SentGameStatus;
using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::TeamMemberStatus;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteAcceptedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteRejectedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::PlayerReadyNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::SendGameInviteNotify;
using Plumtide::PlatformClient::Messages::Sync::Friends::AllTeamMembersSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::GameInviteErrorSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::ReceiveGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::RemoveTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::SentGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::TeamKickedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync;

namespace Plumtide::Services::Friends::FriendInvite {
namespace {

using namespace Testing;
using enum Nio::FriendType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Invitations are answered in the clubhouse.
struct InTheClubhouse final : AppStates::IAppStateService {
  DESCRIBE_BASES(InTheClubhouse, IAppStateService)
  const ReactiveProperty<AppStates::Domain::AppState>& CurrentState() const override { return State; }
  ReactiveProperty<AppStates::Domain::AppState> State{AppStates::Domain::AppState::Clubhouse};
};

struct PartyTest : PlayerFixture {
  PartyTest() {
    Services->Bind<InTheClubhouse>();
    Services->Bind<FriendInviteManager>();
    Services->Start();
    // Friend 10 and the NPCs 501 and 502 are known from here on. User 99, who turns up in later
    // messages, is deliberately not.
    Befriend(10, "Ann");
    MeetNpc(501, "npc_lo");
    MeetNpc(502, "npc_gio");
  }

  IFriendInviteManager& Party() { return Get<IFriendInviteManager>(); }

  // Writes a member as id and state, such as "501 Accepted", so one comparison covers who is in
  // the party, in which order and how far the invitation has come.
  std::vector<std::string> Members() {
    std::vector<std::string> members;
    for (const auto& member : Party().InvitedFriends()) {
      members.push_back(fmt::format("{} {}", member->Id, *member->InvitationState));
    }
    return members;
  }

  void Gather() {
    using enum TeamMemberStatus;
    // Five entries make three members: the player's own entry and the unknown user 99 are left
    // out. Ready becomes Accepted, while Invited and Pending both become Pending.
    Deliver(AllTeamMembersSync{.InvitedFriendsInfo = {{501, Ready, npc},
                                                      {OwnId, Ready, player},
                                                      {10, Invited, player},
                                                      {99, Ready, player},
                                                      {502, Pending, npc}}});
  }
};

TEST_F(PartyTest, TheMembersFollowTheServer) {
  Gather();
  // Withdrawing the invitation does not take the member out by itself; that waits for the server.
  Party().RemoveInvite(10, false);
  // The id fits but the type does not: 10 is a player, not an NPC, so nobody is removed.
  Deliver(RemoveTeamMemberSync{.UserToRemove = 10, .FriendType = npc});
  EXPECT_THAT(Members(), ElementsAre("501 Accepted", "10 Pending", "502 Pending"));
  // Takes out the pending player 10 and leaves the NPC 502, although that one is pending as well.
  Party().CancelPendingInvites();
  EXPECT_THAT(Members(), ElementsAre("501 Accepted", "502 Pending"));
  // An invitation that failed on the server takes its member out again.
  Deliver(GameInviteErrorSync{.InviteeUserId = 502});
  EXPECT_THAT(Members(), ElementsAre("501 Accepted"));
  Deliver(TeamKickedSync());
  EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(PartyTest, ARefusedOrUnansweredInvitationChangesNothing) {
  const auto refused = Party().InviteFriend(10, false);
  Deliver(SentGameInviteSync{.InvitedUserId = 10, .State = SentGameStatus::TeamSizeLimit, .FriendType = player});
  // Nobody answers this one. It has to give up within the 4 seconds below, log its error and end
  // as false, the same result as the refusal.
  const auto unanswered = Party().InviteFriend(10, false);
  ExpectError("Can't invite friend with exception: ");
  StepFor(4s);
  EXPECT_FALSE(refused.Result() || unanswered.Result());
  EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(PartyTest, TheNpcsOfTheLastRoundAreInvitedAgainInTurn) {
  Gather();
  Deliver(GameOverSync());
  // Empties the party after the round. The NPCs must be remembered apart from the members, or
  // LoadNpcFriends would have nobody left to invite.
  Deliver(TeamKickedSync());
  Party().Reset();

  const auto& invitations = Record<SendGameInviteNotify>();
  Party().LoadNpcFriends();
  // The invitations go out one at a time: 502 is asked after the answer for 501 has arrived.
  // Without the Deliver, the second pass would still find 501 at the back.
  for (const int id : {501, 502}) {
    StepFrames(2);
    EXPECT_EQ(invitations.back().InvitedUserId, id);
    Deliver(SentGameInviteSync{.InvitedUserId = id, .FriendType = npc});
  }
  StepFrames(2);
  // Friend 10 was in the party too but is not invited again; this is for NPCs.
  EXPECT_THAT(Members(), ElementsAre("501 Pending", "502 Pending"));

  // Clear also forgets the remembered NPCs, so the next load sends nothing and the count stays at
  // two.
  Get<FriendInviteManager>().Clear();
  Party().LoadNpcFriends();
  EXPECT_THAT(invitations, SizeIs(2));
}

TEST_F(PartyTest, AnNpcSentAwayIsNotInvitedAgainWithTheNextCards) {
  Gather();
  Party().Reset();
  // Comes after Reset on purpose: the removal has to reach the NPCs kept for the next invitation,
  // not just the members.
  Deliver(RemoveTeamMemberSync{.UserToRemove = 501, .FriendType = npc});

  const auto& invitations = Record<SendGameInviteNotify>();
  Party().LoadNpcFriends();
  StepFrames(2);
  Deliver(SentGameInviteSync{.InvitedUserId = 502, .FriendType = npc});
  // Gives a wrongly remembered 501 time to be invited after the answer for 502, so the count of
  // one below means something.
  StepFrames(2);
  ASSERT_THAT(invitations, SizeIs(1));
  EXPECT_EQ(invitations.front().InvitedUserId, 502);
  EXPECT_THAT(Members(), ElementsAre("10 Pending", "502 Pending"));
}

TEST_F(PartyTest, TheLobbysOwnPartyStartsFromWhatTheProjectKnowsAndFollowsItsInviter) {
  auto& project = Get<FriendInviteManager>();
  // Makes user 10 the inviter in the project's manager before the lobby's manager exists.
  project.AcceptInvite(Get<FriendModel>().GetUser(10)->User);
  Gather();
  // The team list of the inviter's party came before the lobby's scene.
  const auto scene = Make<Container>(Services.get());
  scene->Bind<FriendInviteManager>();
  scene->Start();
  const auto& lobbys = *scene->Resolve<IFriendInviteManager>();
  // Makes sure that there are two managers; with one, every comparison below would hold trivially.
  ASSERT_NE(&lobbys, &Party());
  EXPECT_EQ(lobbys.InvitedFriends().Count(), 3);
  EXPECT_EQ((*lobbys.InviterUser())->UserId, 10);

  // Entering the lobby that the invitation leads into keeps the inviter; the visit after it does not.
  project.Reset();
  EXPECT_EQ((*lobbys.InviterUser())->UserId, 10);
  project.Reset();
  EXPECT_EQ(*lobbys.InviterUser(), nullptr);

  // Both follow the server from then on.
  Deliver(TeamKickedSync());
  EXPECT_THAT(Members(), IsEmpty());
  EXPECT_EQ(lobbys.InvitedFriends().Count(), 0);
  // Ends the lobby's manager while the project's container, on which it depends, still exists.
  scene->Dispose();
}

class InviteToastTest : public SharedUiTest {
 protected:
  InviteToastTest() {
    RegisterSocialViews();
    Services->Bind<FakeAvatars>();
    Services->Bind<Profile::PTDProfileModel>();
    Services->Bind<FriendLpsConfig>();
    Services->Bind<FriendServiceModel>();
    Services->Bind<InTheClubhouse>();
    Services->Bind<FriendInviteManager>();
    // The lobby's own, which leaves invitations to the project's.
    Enter([](Container& scene) { scene.Bind<FriendInviteManager>(); });
    // User 10 is a friend with a name to show. User 99 stays unknown.
    Resolve<FriendServiceModel>()->AddFriend(CV::Framework::Friends::UserParser::ParseToUser(10, "Marigold", 1));
  }

  template <class Sync>
  void Deliver(const Sync& sync) {
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }
};

TEST_F(InviteToastTest, AnInvitationStaysUntilItIsAnswered) {
  const auto& rejections = Record<GameInviteRejectedNotify>();
  const auto& acceptances = Record<GameInviteAcceptedNotify>();
  const auto& readiness = Record<PlayerReadyNotify>();
  const auto& lobbyRequests = Record<Signals::InviteAcceptedSignal>();
  // An invitation from a stranger. It must not open a toast or send a rejection, since the first
  // rejection below is expected to be for 10.
  Deliver(ReceiveGameInviteSync{.InviterUserId = 99});
  Deliver(ReceiveGameInviteSync{.InviterUserId = 10});
  // Long enough to show that the toast does not close by itself.
  StepFor(8s);
  // The avatar arrives late, when the toast has long been open.
  Resolve<FakeAvatars>()->Requests.at(0).OnLoaded(FakeAvatars::Picture());
  // A tap on the toast itself is no answer; the decline button must still be there afterwards.
  player.Tap("inviteToast");
  StepFor(1s);
  player.Screenshot("invite-toast");
  player.Tap("inviteToast/decline");
  StepFor(1s);
  EXPECT_EQ(rejections.at(0).InvitedUserId, 10);
  EXPECT_FALSE(player.Find("inviteToast"));

  Deliver(ReceiveGameInviteSync{.InviterUserId = 10});
  StepFor(1s);
  player.Tap("inviteToast/accept");
  StepFor(1s);
  EXPECT_FALSE(player.Find("inviteToast"));
  EXPECT_EQ((*Resolve<IFriendInviteManager>()->InviterUser())->UserId, 10);
  // Two managers hear the invitation, so a count of one shows that a single one of them acted on
  // the answer.
  EXPECT_THAT(lobbyRequests, SizeIs(1));
  EXPECT_EQ(acceptances.at(0).InvitedUserId, 10);
  EXPECT_THAT(readiness, SizeIs(1));
  // Accepting has already reported the player as ready once. Buying a card pack while in the party
  // reports it again.
  Deliver(CardPackBoughtSync());
  EXPECT_THAT(readiness, SizeIs(2));
}

}  // namespace
}  // namespace Plumtide::Services::Friends::FriendInvite
