/*
 * Changes a party of friends and checks in which of three slots the list view puts each member's
 * button and the add button. The fixture shows a small scene and gives the list two callbacks, one
 * that creates a button asynchronously and one that destroys it. The tests touch the party
 * collection and then step time, because buttons arrive some frames later. The reconnect test puts
 * a panel model and presenter over the same collection, so what they add reaches the list too.
 */
#include <gmock/gmock.h>

#include "framework/assets/IResourceManager.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/LobbyInstaller.h"
#include "social/SocialInstaller.h"
#include "social/friends/domain/Friend.h"
#include "social/party/FriendInviteManager.h"
#include "ui/SharedUiTest.h"
#include "ui/bag/InventoryDtos.h"

using Plumtide::Services::Friends::Domain::FriendInParty;
using Plumtide::Services::Friends::Domain::FriendInPartyPtr;

namespace Plumtide::Scenes::Lobby {
namespace {

using namespace Testing;
using CV::Framework::Customization::GameItemUserDataDto;
using CV::Framework::Customization::InventoryPart::DataPart::GameItemDto;

// Three containers make three slots, listed in the order in which they fill. The add button starts
// in the first.
constexpr std::string_view Slots = R"(
Item {
    width: 600
    height: 200
    View { type: "InvitedFriendsListView"; property var friendContainers: [a, b, c] }
    Row {
        Item { id: a; objectName: "a"; width: 120; height: 150 }
        Item { id: b; objectName: "b"; width: 120; height: 150 }
        Item { id: c; objectName: "c"; width: 120; height: 150 }
    }
    SlabButton { id: addFriendButton; parent: a; width: 96; height: 96; icon: "plus" }
}
)";

class PartySlots : public SharedUiTest {
 protected:
  PartySlots() {
    // The scene refers to its view by a type name, so the views are registered before it is shown.
    RegisterLobbyViews();
    Services::Friends::RegisterSocialViews();
    Enter();
    list = Show(Slots, canvas)->GetComponent<InvitedFriendsListView>();
    // The list gets the fixture's own party and owner flag, and a test changes those fields to
    // drive it.
    list->Initialize(isOwner, party, {&stage, [this](Ref<Node> parent, auto done) { MakeButton(parent, done); }},
                     {&stage, [](Ref<FriendButton> button) { button->GetNode().Destroy(); }});
  }

  // Takes its parameters by value, so the coroutine keeps its own copies while it waits and the
  // calling lambda has already returned.
  Task<> MakeButton(Ref<Node> parent, Callback<void(Ref<FriendButton>)> done) {
    // A button takes a few frames to come, as from the factory.
    done(co_await Resolve<IResourceManager>()->InstantiateAsync<FriendButton>(
        "CoreGameUI/Lobby/Friends/LobbyAddedFriendButton", parent));
  }

  // Builds a new object at each call. Two calls with the same id give different pointers to the
  // same townsperson, which the reconnect test relies on.
  static FriendInPartyPtr Townsperson(std::int64_t id, std::string asset) {
    return std::make_shared<FriendInParty>(std::make_shared<Services::Friends::Domain::NpcFriend>(
        GameItemDto{.AssetName = std::move(asset)}, GameItemUserDataDto{.InstanceId = id}, nullptr, Color()));
  }

  /// The slot of each member's button, in the party's order.
  std::vector<std::string> SlotsOfMembers() const {
    std::vector<std::string> slots;
    // A button's slot is the node it hangs under, so the parent's name tells it.
    for (const auto& shown : list->Views) slots.push_back(shown.View->GetNode().Parent()->Name());
    return slots;
  }

  ReactiveProperty<bool> isOwner{true};
  ReactiveCollection<FriendInPartyPtr> party;
  Ref<InvitedFriendsListView> list;
};

TEST_F(PartySlots, MembersWhoComeTogetherTakeSlotsOfTheirOwnAndTheAddButtonMovesOn) {
  // No time passes between the two, so the second member comes while the first button is still
  // being made. Choosing a slot by the buttons already present would put both in "a".
  party.Add(Townsperson(1, "npc_agnes"));
  party.Add(Townsperson(2, "npc_cookie"));
  StepFor(500ms);
  EXPECT_THAT(SlotsOfMembers(), testing::ElementsAre("a", "b"));
  EXPECT_EQ(list->AddFriendButton().GetNode().Parent()->Name(), "c");
  EXPECT_TRUE(list->IsAddButtonActive());

  party.Add(Townsperson(3, "npc_donna"));
  StepFor(500ms);
  // Three members fill the three slots, which leaves none for the add button.
  EXPECT_FALSE(list->IsAddButtonActive());
  EXPECT_FALSE(list->AddFriendButton().GetNode().IsActiveSelf());

  // The remaining two move up from "b" and "c" to "a" and "b", and the add button returns to the
  // freed "c".
  party.RemoveAt(0);
  StepFor(500ms);
  EXPECT_THAT(SlotsOfMembers(), testing::ElementsAre("a", "b"));
  EXPECT_EQ(list->AddFriendButton().GetNode().Parent()->Name(), "c");
  EXPECT_TRUE(list->AddFriendButton().GetNode().IsActiveSelf());
}

TEST_F(PartySlots, AReconnectGivesBackOnlyTheMembersThatThePartyLacks) {
  // The lobby's manager may know the party already, from the project's, when the reconnect's members come.
  party.Add(Townsperson(1, "npc_agnes"));
  ReactiveProperty<int> most{3};
  ReactiveProperty<UserPtr> inviter;
  ReactiveProperty<LobbyState> state{LobbyState::Lobby};
  auto model = std::make_shared<FriendsPanelModel>(party, most, inviter, state);
  Services::Friends::FriendInvite::FriendInviteManager manager;
  // The presenter works without a view here, since the fixture's list already follows the party.
  FriendsPanelPresenter presenter(nullptr, model, manager);

  // The first entry is a new object for a member already present, the second is null. Only the
  // third is added, so the party grows from one to two.
  presenter.SetFriends({Townsperson(1, "npc_agnes"), nullptr, Townsperson(2, "npc_cookie")});
  StepFor(500ms);
  EXPECT_EQ(party.Count(), 2);
  EXPECT_THAT(SlotsOfMembers(), testing::ElementsAre("a", "b"));
  EXPECT_TRUE(list->IsAddButtonActive());
}

}  // namespace
}  // namespace Plumtide::Scenes::Lobby
