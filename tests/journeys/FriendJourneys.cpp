// The friend list, the daily gifts and visits, by taps in the real game against the local server. Where two players
// are needed, they take turns on two devices: one game runs in a process.

#include <limits>
#include <regex>

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "framework/config/localization/LocalizationManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PartyMessages.h"
#include "protocol/game/RoundMessages.h"
#include "server/core/Sockets.h"
#include "server/core/Store.h"
#include "server/economy/Wallet.h"
#include "server/game/Parties.h"
#include "server/game/Rounds.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/GiftServiceModel.h"
#include "social/gifts/IGiftService.h"
#include "support/journey/Journey.h"
#include "support/journey/PlayedScenes.h"
#include "support/server/WirePlayer.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace Testing {
namespace {

using namespace Plumtide;

/// The game's loader, with an empty scene for each that these journeys do not play.
struct FriendScenes final : PlayedScenes {
  DESCRIBE_BASES(FriendScenes, PlayedScenes)
  FriendScenes() : PlayedScenes({"Splash", "Preloading", "Clubhouse", "FriendClubhouse", "Lobby", "Game"}) {}
};

// Two players on one server, each with a device folder of its own: the inherited data and
// otherDevice. Using a folder decides which player the next arrival signs in, so a change of
// player goes Quit, Use, ArriveAtTheMap, in that order. What the screen shows is checked by taps
// and texts, and what was really stored by reading the server's accounts.
class Friends : public Journey {
 protected:
  // Handed to Arrive by the journey that goes through the lobby into a round, so that its scenes
  // come from the loader above.
  static void BindStandIns(Container& project) { project.Bind<FriendScenes>(); }

  // A journey may end on the other device, as the one with the gifts does, so each begins by
  // choosing the first again.
  Friends() { data.Use(); }

  /// The player of a new device, who then leaves.
  std::string NewPlayerOn(const DataFolder& device) {
    // Has to come before the arrival, which signs in the player of the folder in use. A folder not
    // used before gives a new player.
    device.Use();
    ArriveAtTheMap();
    // Copied while the player is still signed in, since the name is needed after the game has
    // quit.
    std::string name = server->Get<Server::Store>().Find(UserId())->Name;
    Quit();
    return name;
  }

  static void Speak(std::string_view language) {
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    // The labels get two frames to take up the new language before a caller reads them.
    StepFrames(2);
  }

  void OpenFriendList() {
    player.Tap("clubhouseHud/friends");
    player.WaitFor("friendList");
    StepFor(1s);
  }

  void OpenTab(std::string_view tab) {
    // The tab's name is completed here: "invites" taps "friendList/invitesTab".
    player.Tap(fmt::format("friendList/{}Tab", tab));
    StepFor(500ms);
  }

  /// The text of a label without its markup.
  std::string PlainTextOf(std::string_view path) const {
    // Drops whatever stands between angle brackets: "<b>3</b>/5" becomes "3/5". Texts can then be
    // compared without regard to how their numbers are styled.
    return std::regex_replace(player.TextOf(path), std::regex("<[^>]*>"), "");
  }

  // The path of a player's row: "friends/list" and "Maribel" give
  // "friendList/friends/list/user_Maribel". Callers append the part of the row they want, such as
  // "/remove".
  static std::string Row(std::string_view list, std::string_view name) {
    return fmt::format("friendList/{}/user_{}", list, name);
  }

  /// Both accounts know each other as friends from their next sign-in.
  void Befriend(int one, int other) {
    // Each account keeps its own entry for the other, so both are written; one alone would leave
    // the friendship one-sided.
    server->Change(one, [&](Server::Account& account) { account.Buddies[other] = Server::BuddyState::Confirmed; });
    server->Change(other, [&](Server::Account& account) { account.Buddies[one] = Server::BuddyState::Confirmed; });
  }

  // The name has to belong to an account in the store, as the result of the lookup is dereferenced
  // unchecked.
  int IdOf(std::string_view name) { return server->Get<Server::Store>().FindByName(name)->Id; }
  // Read from the server's account, not from the top bar, which may lag behind while rewards fly
  // in.
  std::int64_t Coins() { return Server::Wallet::Balance(*server->Get<Server::Store>().Find(UserId()), "Coins"); }

  // The device of the second player. Its folder lasts as long as the fixture, so a player who has
  // quit can come back to it later in the same journey.
  DataFolder otherDevice;
};

TEST_F(Friends, ARequestBySearchIsAcceptedFilteredAndTheFriendRemoved) {
  // Anna has to have an account before Bob looks for her, so her device goes first. She is offline
  // while he invites her, and finds the request at her next sign-in.
  const std::string anna = NewPlayerOn(data);

  otherDevice.Use();
  ArriveAtTheMap();
  const std::string bob = server->Get<Server::Store>().Find(UserId())->Name;
  OpenFriendList();
  // The townspeople whom every player knows, with their friendship.
  OpenTab("townsfolk");
  player.WaitFor("friendList/townsfolk/list/user_Devade/portrait");
  EXPECT_EQ(player.TextOf("friendList/townsfolk/list/user_Devade/level"), "1");
  EXPECT_FALSE(player.Sees("friendList/townsfolk/list/user_Devade/visit"));
  EXPECT_FALSE(player.Sees("friendList/townsfolk/list/user_Devade/remove"));
  player.Screenshot("friends-townsfolk");
  OpenTab("invites");
  // The server suggests players at once; Anna is a stranger to Bob.
  player.WaitFor("friendList/invites/recommended/user_" + anna);
  player.Screenshot("friends-recommended");
  player.Type("friendList/invites/search", anna);
  player.Tap("friendList/invites/searchButton");
  player.WaitFor(Row("invites/searchResults", anna));
  // The results take the place of the suggestions while a search is on.
  EXPECT_FALSE(player.Sees("friendList/invites/recommended"));
  player.Screenshot("friends-search");
  player.Tap(Row("invites/searchResults", anna) + "/invite");
  // The row trades its invite button for withdraw, which shows that the request was made.
  player.WaitFor(Row("invites/searchResults", anna) + "/withdraw");
  OpenTab("requests");
  player.WaitFor(Row("requests/outgoing", anna));
  // The badge counts requests that wait for this player's answer, so one that Bob sent himself
  // raises none.
  EXPECT_FALSE(player.Sees("friendList/requestsTab/badge"));
  player.Screenshot("friends-outgoing");
  Quit();

  // From here on the player is Anna, who is on the receiving side of the request.
  data.Use();
  ArriveAtTheMap();
  EXPECT_EQ(player.TextOf("clubhouseHud/friends/marker"), "!");
  OpenFriendList();
  EXPECT_EQ(player.TextOf("friendList/requestsTab/badge"), "1");
  OpenTab("requests");
  player.WaitFor(Row("requests/incoming", bob));
  // Withdrawing is for the sender; the receiver can accept or decline.
  EXPECT_FALSE(player.Sees(Row("requests/incoming", bob) + "/withdraw"));
  player.Screenshot("friends-incoming");
  player.Tap(Row("requests/incoming", bob) + "/accept");
  player.WaitUntilGone(Row("requests/incoming", bob));
  EXPECT_FALSE(player.Sees("friendList/requestsTab/badge"));
  OpenTab("friends");
  player.WaitFor(Row("friends/list", bob));
  // Just the number of friends is checked; the limit after the slash is left open.
  EXPECT_THAT(player.TextOf("friendList/friends/count"), testing::StartsWith("1/"));
  // Bob has left: the row tells how long ago.
  EXPECT_NE(player.TextOf(Row("friends/list", bob) + "/status"), "");
  player.Screenshot("friends-current");
  Speak("de");
  // The German label is 16 characters long with its colon. The numbers after it are cut off, as
  // only the translation matters here.
  EXPECT_EQ(PlainTextOf("friendList/friends/giftsLeft").substr(0, 16), "Geschenke heute:");
  EXPECT_EQ(player.TextOf(Row("friends/list", bob) + "/status"), "Gerade da");
  player.Screenshot("friends-current-de");
  OpenTab("invites");
  player.Screenshot("friends-invites-de");
  Speak("en");
  OpenTab("friends");

  // A filter that does not match hides the row but leaves the friendship alone, as clearing it
  // proves. The text is confirmed with Enter before the list is looked at.
  player.Type("friendList/friends/filter", "zz");
  player.PressEnter();
  StepFor(300ms);
  EXPECT_FALSE(player.Sees(Row("friends/list", bob)));
  player.Tap("friendList/friends/clearFilter");
  player.WaitFor(Row("friends/list", bob));
  // Takes the second to fourth characters of the name, so the filter has to match inside a name
  // and not just at its start: "Guest42" would be sought as "ues".
  player.Type("friendList/friends/filter", bob.substr(1, 3));
  player.PressEnter();
  StepFor(300ms);
  EXPECT_TRUE(player.Sees(Row("friends/list", bob)));

  player.Tap(Row("friends/list", bob) + "/remove");
  player.WaitFor("dialog");
  player.Screenshot("friends-remove");
  // The second button backs out of the removal and the first, further down, confirms it. Both are
  // tried, so that a dialog which removes either way is noticed.
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  EXPECT_TRUE(player.Sees(Row("friends/list", bob)));
  player.Tap(Row("friends/list", bob) + "/remove");
  player.WaitFor("dialog");
  player.Tap("dialog/first");
  player.WaitUntilGone(Row("friends/list", bob));
  // The missing row alone could be a matter of display, so the server's account is checked too:
  // Bob's entry has to be gone from it.
  EXPECT_FALSE(
      server->Get<Server::Store>().Find(UserId())->Buddies.contains(server->Get<Server::Store>().FindByName(bob)->Id));
}

TEST_F(Friends, SendAllGivesEveryFriendAGiftAndOpensThoseReceived) {
  const std::string bob = NewPlayerOn(otherDevice);
  data.Use();
  ArriveAtTheMap();
  const std::string anna = server->Get<Server::Store>().Find(UserId())->Name;
  // The residents of the town give a gift back at once.
  for (const std::string& name : {bob, std::string("Maribel"), std::string("Orwin"), std::string("Ilvara")}) {
    Befriend(UserId(), IdOf(name));
  }
  // The friendships were written straight into the store, so the player signs in again to get them
  // into the list.
  Quit();
  ArriveAtTheMap();

  OpenFriendList();
  player.WaitFor(Row("friends/list", bob));
  player.WaitFor(Row("friends/list", "Maribel"));
  const auto& gifts = Get<CV::Framework::Gifts::GiftsConfig>();
  // The same number fills both places: before anything is sent, all of the day's gifts are left.
  EXPECT_EQ(PlainTextOf("friendList/friends/giftsLeft"), fmt::format("Gifts left today: {0}/{0}", gifts.MaxSentTotal));
  EXPECT_THAT(PlainTextOf("friendList/friends/giftReset"),
              testing::MatchesRegex("Tomorrow's gifts in [0-9]+h [0-9][0-9]m"));
  // Opening is offered along with sending only once a gift has come in, and none has yet.
  EXPECT_FALSE(player.Sees("friendList/friends/sendAndOpenAll"));
  player.Screenshot("gifts-header");

  player.Tap("friendList/friends/sendAll");
  player.WaitFor("giftsSentToast");
  EXPECT_EQ(player.TextOf("giftsSentToast/text"), "You gave 4 gifts to your friends!");
  // Four gifts went out, to Bob and the three residents, and each takes one from the day's
  // allowance.
  EXPECT_EQ(PlainTextOf("friendList/friends/giftsLeft"),
            fmt::format("Gifts left today: {}/{}", gifts.MaxSentTotal - 4, gifts.MaxSentTotal));
  // Appears when the residents' gifts come back. Bob is offline and sends none.
  player.WaitFor("friendList/friends/sendAndOpenAll");
  // Bob has had his gift, so his button is greyed, while Orwin's row now has one to open.
  EXPECT_FALSE(player.Find(Row("friends/list", bob) + "/sendGift")->GetComponent<Button>()->IsInteractable());
  EXPECT_TRUE(player.Find(Row("friends/list", "Orwin") + "/receiveGift")->GetComponent<Button>()->IsInteractable());
  player.Screenshot("gifts-sent");
  player.WaitUntilGone("giftsSentToast", 10s);

  // Two claims under way at once each hold the top bar, and each lets it go.
  auto& topBar = *Get<Scenes::Clubhouse::ClubhouseHudPresenter>().TopBarPresenter();
  // The ids are copied, so the claims below can go by them whatever happens to the model's map in
  // the meantime.
  const std::vector<std::int64_t> received = Get<CV::Framework::Gifts::IGiftServiceModel>().GiftById().Keys();
  // One gift from each resident. Two are claimed here and the third is left for the button further
  // down.
  ASSERT_EQ(received.size(), 3);
  // No frame is stepped between the two claims, so the second starts before the first has been
  // answered.
  Get<CV::Framework::Gifts::IGiftService>().ClaimGift(std::vector{received[0]});
  Get<CV::Framework::Gifts::IGiftService>().ClaimGift(std::vector{received[1]});
  // Each claim brings a rewards popup of its own, so there are two to close, one after the other.
  for (int overview = 0; overview < 2; ++overview) {
    player.WaitFor("giftRewards");
    StepFor(3s);
    player.Tap("giftRewards/close");
    StepFor(1s);
  }
  // If either claim failed to let go of the top bar, it would stay manual and this wait would run
  // out.
  EXPECT_TRUE(StepUntil([&] { return !topBar.IsManual() && !topBar.IsAnimating(); }, 8s));

  const std::int64_t before = Coins();
  // All four friends already have today's gift, so what is left for the button to do is open the
  // third one.
  player.Tap("friendList/friends/sendAndOpenAll");
  player.WaitFor("giftRewards");
  StepFor(3s);
  player.Screenshot("gifts-opened");
  player.Tap("giftRewards/close");
  player.WaitFor("giftsOpenedToast");
  // The singular text confirms that one gift was left after the two claims above.
  EXPECT_EQ(player.TextOf("giftsOpenedToast/text"), "You opened a gift!");
  const Server::Account& paid = *server->Get<Server::Store>().Find(UserId());
  EXPECT_GT(Coins() + Server::Wallet::Balance(paid, "Supplies") + Server::Wallet::Balance(paid, "Energy"), before);
  EXPECT_TRUE(paid.Gifts.empty());
  EXPECT_TRUE(StepUntil([&] { return !topBar.IsManual(); }, 8s));
  Quit();

  // Bob finds Anna's gift on her row, and opens it.
  otherDevice.Use();
  ArriveAtTheMap();
  OpenFriendList();
  player.WaitFor(Row("friends/list", anna));
  EXPECT_TRUE(player.Find(Row("friends/list", anna) + "/receiveGift")->GetComponent<Button>()->IsInteractable());
  player.Tap(Row("friends/list", anna) + "/receiveGift");
  player.WaitFor("giftRewards");
  StepFor(2s);
  player.Tap("giftRewards/close");
  player.WaitFor("giftsOpenedToast");
  EXPECT_TRUE(server->Get<Server::Store>().Find(UserId())->Gifts.empty());
}

// A server that sends a reset further away than the clock counts: the header still shows a time of day.
TEST_F(Friends, AResetPastTheEndOfTheClockShowsASoundTime) {
  ArriveAtTheMap();
  OpenFriendList();
  Nio::SGiftList list;
  // The largest value that 64 bits with a sign can hold: adding the present time to it would
  // overflow, so the game has to limit it before working out the moment of the reset.
  list.nextResetInSeconds = std::numeric_limits<std::int64_t>::max();
  // Pushed to the player's socket unasked, as the server's own answer would carry an ordinary
  // time.
  server->Get<Server::Sockets>().Push(UserId(), list);
  StepFor(2s);
  // The whole text has to match, so a negative time fails by its minus sign and minutes need
  // exactly two digits.
  EXPECT_THAT(PlainTextOf("friendList/friends/giftReset"),
              testing::MatchesRegex("Tomorrow's gifts in [0-9]+h [0-9][0-9]m"));
}

TEST_F(Friends, ARequestIsWithdrawnAndAnotherDeclined) {
  const std::string anna = NewPlayerOn(data);
  otherDevice.Use();
  ArriveAtTheMap();
  const std::string bob = server->Get<Server::Store>().Find(UserId())->Name;
  OpenFriendList();
  OpenTab("invites");
  player.Type("friendList/invites/search", anna);
  player.Tap("friendList/invites/searchButton");
  // The row exists only after the server has answered the search, hence the longer wait.
  player.Tap(Row("invites/searchResults", anna) + "/invite", 10s);
  player.Tap("friendList/invites/cancelSearch", 10s);
  // Cancelling a search also empties its field, so the next search starts afresh.
  EXPECT_EQ(player.Find("friendList/invites/search")->GetComponent<InputField>()->Text(), "");
  OpenTab("requests");
  player.Tap(Row("requests/outgoing", anna) + "/withdraw", 10s);
  player.WaitUntilGone(Row("requests/outgoing", anna));
  // A withdrawn request leaves no entry behind, which is what allows the same player to be asked
  // again below.
  EXPECT_TRUE(server->Get<Server::Store>().Find(UserId())->Buddies.empty());
  // Asked again, Anna says no.
  OpenTab("invites");
  player.Type("friendList/invites/search", anna);
  player.Tap("friendList/invites/searchButton");
  player.Tap(Row("invites/searchResults", anna) + "/invite", 10s);
  // The game quits right after this, so the request has to be seen to have gone through first, or
  // Anna might find nothing.
  player.WaitFor(Row("invites/searchResults", anna) + "/withdraw");
  Quit();

  data.Use();
  ArriveAtTheMap();
  OpenFriendList();
  OpenTab("requests");
  player.Tap(Row("requests/incoming", bob) + "/decline", 10s);
  player.WaitUntilGone(Row("requests/incoming", bob));
  EXPECT_FALSE(player.Sees("friendList/requestsTab/badge"));
  // Declining removes the entry from Anna's account rather than keeping a refusal there.
  EXPECT_TRUE(server->Get<Server::Store>().Find(UserId())->Buddies.empty());
  player.Screenshot("friends-declined");
}

TEST_F(Friends, ConnectAsksToSignInWithFacebook) {
  ArriveAtTheMap();
  OpenFriendList();
  OpenTab("invites");
  player.Tap("friendList/invites/connectFacebook");
  player.WaitFor("consent");
  player.Screenshot("friends-facebook");
  player.Tap("consent/cancel");
  player.WaitUntilGone("consent");
  // Backing out of the consent leaves the account unconnected, so the offer stays where it was.
  EXPECT_TRUE(player.Sees("friendList/invites/connectFacebook"));
}

// The friend speaks the wire: one game runs in a process. The other side, a game that is invited, has its journey
// with the lobby's.
TEST_F(Friends, TheLobbysPlusInvitesAFriendWhoJoinsAndTheyPlayARoundTogether) {
  using namespace Nio;
  // The first arrival is there to create the account whose id the friendship needs; the second,
  // after Quit, loads the friend into the game.
  Arrive(BindStandIns);
  WirePlayer friendOnline(server);
  Befriend(UserId(), friendOnline.Id);
  Quit();
  Arrive(BindStandIns);
  EnterTheLobby();

  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Screenshot("party-invite-friend");
  player.Tap("inviteFriends/npc_guest");
  player.WaitUntilGone("inviteFriends");
  const auto invitation = friendOnline.Await<SGameInvite>(10s);
  EXPECT_EQ(invitation.inviterUid, UserId());
  // The friend's steps go in the order a game would take them: accept the invitation, enter the
  // lobby under the host's id, buy a card, and report ready.
  friendOnline.Send(With<CGameInviteAccept>([&](auto& answer) { answer.inviterUid = UserId(); }));
  friendOnline.Ask<SEnterLobby>(With<CEnterLobby>([&](auto& enter) { enter.inviterId = UserId(); }));
  friendOnline.BuyCards(1);
  friendOnline.Send(Msg(PlumtideProtocol::C_READY));
  player.WaitFor("lobby/party/member");
  StepFor(2s);
  // The member on the screen is confirmed by the server, which has to count the friend as a guest
  // of this player's party.
  EXPECT_EQ(server->Get<Server::Parties>().HostOf(friendOnline.Id), UserId());
  player.Screenshot("party-friend-joined");

  player.Tap("lobby/buy");
  StepFor(3s);
  player.Screenshot("party-bought");
  player.Tap("lobby/play");
  // The guest follows its host to the table.
  EXPECT_EQ(friendOnline.Await<SUpdatePlayerGame>(20s).uid, UserId());
  // The friend has no game to answer for it, so it sends the start itself and then waits for the
  // round to open.
  friendOnline.Send(Msg(Protocol::C_START_GAME));
  friendOnline.Await<SNewRound>(60s);
  WaitForState(AppState::Game, 60s);
  auto& rounds = server->Get<Server::Rounds>();
  // Asked of the server, since the screen below can only show that this player is in a round.
  EXPECT_TRUE(rounds.IsPlaying(friendOnline.Id) && rounds.IsPlaying(UserId()));
  player.WaitFor("gameScreen/cardSlot0/card");
}

}  // namespace
}  // namespace Testing
