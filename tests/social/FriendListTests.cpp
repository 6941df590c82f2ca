/*
 * Drives the friend list window as a player would, over fake friend, gift and avatar services, and
 * checks its rows, its buttons and what it asks for. Users enter through Add, which parses them
 * and puts them into FriendServiceModel, and the open window follows that model. Suggestions and
 * search results are sent as signals in place of web answers. Names and ShownButtons read back
 * what is on screen, and taps end up in the lists kept by the fakes. Rows are made over several
 * frames, so time has to pass between a change and its check.
 */
#include <regex>

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/ServerTime.h"
#include "framework/core/time/TimerPool.h"
#include "platform/outside/FacebookService.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RichText.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "social/SocialInstaller.h"
#include "social/friendlist/UserListContainer.h"
#include "social/friends/FriendServiceModel.h"
#include "social/friends/FriendWebSignals.h"
#include "social/friends/IPTDFriendService.h"
#include "social/friends/UserParser.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"
#include "support/FakeAvatars.h"
#include "ui/SharedUiTest.h"

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using Plumtide::Services::Friends::Domain::FriendPtr;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Friends;
using CV::Framework::Friends::FriendStatus;
using CV::Framework::Friends::User;
using CV::Framework::Friends::UserPtr;
using CV::Framework::Gifts::GiftsConfig;
using testing::ElementsAre;

/// Keeps what the rows ask of the friend list.
struct FakeFriendService final : Object, IPTDFriendService {
  DESCRIBE_BASES(FakeFriendService, IPTDFriendService, CV::Framework::Friends::IFriendListService)

  void AddFriend(const std::string& name) override { Asked.push_back("add " + name); }
  void AnswerFriendshipRequest(int id, bool accept) override {
    Asked.push_back(fmt::format("{} {}", accept ? "accept" : "decline", id));
  }
  void RemoveFriend(int id) override { Asked.push_back(fmt::format("remove {}", id)); }
  void CancelFriendshipRequest(int id) override { Asked.push_back(fmt::format("withdraw {}", id)); }
  void SyncFacebookFriends() override {}
  void RequestSuggestedFriends(int limit) override { Asked.push_back(fmt::format("suggest {}", limit)); }
  void VisitFriend(int id) override { Asked.push_back(fmt::format("visit {}", id)); }
  FriendPtr GetVisitedFriend() const override { return nullptr; }

  // Requests of all kinds share one list as text, so a test can check their order as well as their
  // number.
  std::vector<std::string> Asked;
};

/// Keeps the gifts that are sent and claimed.
struct FakeGifts final : Object, Social::Gifts::IPTDGiftService {
  DESCRIBE_BASES(FakeGifts, IPTDGiftService, CV::Framework::Gifts::IGiftService)

  void FetchWebGifts() override {}
  void ClaimWebGifts() override {}
  // Adds one entry for each recipient, so a friend who gets two gifts appears twice.
  void SendGift(std::vector<std::int64_t> recipients, std::int64_t) override {
    for (const auto id : recipients) Sent.push_back(id);
  }
  void ClaimGift(std::vector<std::int64_t> ids) override { Claimed.push_back(std::move(ids)); }
  void ClaimGift(const std::vector<CV::Framework::Gifts::GiftPtr>&) override {}
  const std::vector<std::int64_t>& GetAvailableGiftIds() override { return Available; }

  std::vector<std::int64_t> Available{7000001};
  std::vector<std::int64_t> Sent;
  // Each call keeps its own inner list, which tells one claim of many gifts from many claims of
  // one.
  std::vector<std::vector<std::int64_t>> Claimed;
};

class FriendList : public SharedUiTest {
 protected:
  FriendList() {
    using namespace CV::Framework::Core;
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    RegisterSocialViews();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<CV::Framework::Shop::ShopConfig>();
    Services->Bind<CV::Framework::Shop::ShopModel>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::EntityFactory>();
    Services->Bind<CV::Framework::FriendList::Config::FriendsConfig>();
    Services->Bind<FriendLpsConfig>();
    Services->Bind<FriendServiceModel>();
    Services->Bind<FakeFriendService>();
    Services->Bind<FakeAvatars>();
    Services->Bind<CV::Framework::Core::ServerTime>();
    Services->Bind<LocalFacebookService>();
    Services->Bind<GiftsConfig>();
    Services->Bind<Social::Gifts::PTDGiftServiceModel>();
    Services->Bind<FakeGifts>();
    Services->Bind<CV::Framework::Core::Timers::TimerPool>();
    // The player's own id, by which a search result that is the player can be told from other
    // people.
    Services->Resolve<Plumtide::Profile::PTDProfileModel>()->SetUserId(OwnId);
    auto& gifts = *Services->Resolve<GiftsConfig>();
    gifts.GiftsEnabled = true;
    // The limits are chosen so that the total is no multiple of the share of one friend: 3 in all
    // and 2 each. The test for sending to everybody depends on this.
    gifts.MaxGiftsPerFriend = 2;
    gifts.MaxSentTotal = 3;
    // Opens the stage with the windows installed, so whatever they need has to be bound by now.
    Enter(InstallFriendListWindows);
  }

  static constexpr int OwnId = 7;

  FriendServiceModel& Model() { return *Services->Resolve<FriendServiceModel>(); }
  FakeFriendService& Friends() { return *Services->Resolve<FakeFriendService>(); }
  FakeGifts& Gifts() { return *Services->Resolve<FakeGifts>(); }

  // Adding an id that the model already has replaces that user's state, which is how tests turn a
  // request into a friendship. The returned pointer is an owner too and counts in use_count.
  UserPtr Add(int id, std::string name, int attributes) {
    UserPtr user = CV::Framework::Friends::UserParser::ParseToUser(id, std::move(name), attributes);
    Model().AddFriend(user);
    return user;
  }

  // The window is there before its rows are, hence the further wait. A test that needs the moment
  // between must open the window itself.
  void Open() {
    Windows().Open<PTDFriendListWindowPresenter>();
    player.WaitFor("friendList");
    StepFor(500ms);
  }

  void OpenTab(std::string_view tab) {
    player.Tap(fmt::format("friendList/{}Tab", tab));
    StepFor(300ms);
  }

  /// The names on the rows of a list that have a view, from the top.
  std::vector<std::string> Names(std::string_view list) {
    // Holds the negated top edge beside the name, so that a plain sort yields the order on screen.
    // Screen Y grows upwards: tops of 600 and 540 become -600 and -540, and the row at 600 comes
    // first.
    std::vector<std::pair<float, std::string>> rows;
    const Ref<Node> rowRoot = player.Find(fmt::format("friendList/{}/rows", list));
    // A list that does not exist gives no names, the same as an empty one.
    if (!rowRoot) return {};
    for (const Ref<Node>& row : rowRoot->Children()) {
      if (!row->IsActiveInHierarchy()) continue;
      const auto name = row->Find("name")->GetComponent<Label>()->Text();
      // Takes the first run of the parsed label. A name that was read as markup would be split or
      // changed, and so differ from what was typed. The label must not be empty, since front needs
      // at least one run.
      rows.emplace_back(-row->ScreenRect().Max().Y, ParseRichText(name).front().Text);
    }
    std::ranges::sort(rows);
    std::vector<std::string> names;
    for (auto& [top, name] : rows) names.push_back(std::move(name));
    return names;
  }

  // The result follows the order of the names below and not the place of the buttons on screen.
  std::vector<std::string> ShownButtons(std::string_view row) {
    std::vector<std::string> shown;
    for (const char* button :
         {"invite", "withdraw", "accept", "decline", "sendGift", "receiveGift", "visit", "remove"}) {
      if (player.Sees(fmt::format("{}/{}", row, button))) shown.emplace_back(button);
    }
    return shown;
  }

  static constexpr int Incoming = 2;
  // The low bits hold the status and bit 17 marks a request that the player sent, so this value is
  // 131072 + 2 = 131074.
  static constexpr int Outgoing = 2 | (1 << 17);
  // Status 1 is a friend, but with bit 18 set the user gets no row among the friends.
  static constexpr int AutoAdded = 1 | (1 << 18);
};

TEST_F(FriendList, EachTabShowsTheUsersThatFitItAndTheBadgeCountsIncomingRequests) {
  Add(10, "Ann", 1);
  Add(11, "Zed", AutoAdded);
  // Ann and Zed are in the model before the window opens and the others come after, so both the
  // first filling and later changes are covered.
  Open();
  Add(12, "Bob", Incoming);
  Add(13, "Cy", Outgoing);
  Add(14, "Dot", Incoming);
  StepFor(300ms);
  EXPECT_THAT(Names("friends/list"), ElementsAre("Ann"));
  EXPECT_EQ(player.TextOf("friendList/requestsTab/badge"), "2");
  OpenTab("requests");
  EXPECT_THAT(Names("requests/incoming"), ElementsAre("Bob", "Dot"));
  EXPECT_THAT(Names("requests/outgoing"), ElementsAre("Cy"));

  // An accepted request moves to the friends; the server's list going away leaves the tabs as they were.
  Add(12, "Bob", 1);
  Model().RemoveFriend(14);
  StepFor(300ms);
  // Bob is a friend by now and Dot is gone, so no incoming request is left, and the badge and the
  // list both disappear.
  EXPECT_FALSE(player.Sees("friendList/requestsTab/badge"));
  EXPECT_FALSE(player.Sees("friendList/requests/incoming"));
  Model().ClearFriends();
  OpenTab("friends");
  EXPECT_THAT(Names("friends/list"), ElementsAre("Ann", "Bob"));
  // After the model was cleared, the same Bob is new to it but not to the tab, which must not show
  // him twice.
  Add(12, "Bob", 1);
  StepFor(300ms);
  EXPECT_THAT(Names("friends/list"), ElementsAre("Ann", "Bob"));
}

TEST_F(FriendList, ARowShowsTheActionsOfItsStatusAndAskesTheServiceForThem) {
  Open();
  Add(10, "Ann", 1);
  Add(12, "Bob", Incoming);
  Add(13, "Cy", Outgoing);
  Add(15, "Eve", 4 | (1 << 17));
  StepFor(300ms);
  EXPECT_THAT(ShownButtons("friendList/friends/list/user_Ann"),
              ElementsAre("sendGift", "receiveGift", "visit", "remove"));
  OpenTab("requests");
  EXPECT_THAT(ShownButtons("friendList/requests/incoming/user_Bob"), ElementsAre("accept", "decline"));
  EXPECT_THAT(ShownButtons("friendList/requests/outgoing/user_Cy"), ElementsAre("withdraw"));
  player.Tap("friendList/requests/incoming/user_Bob/decline");
  player.Tap("friendList/requests/outgoing/user_Cy/withdraw");
  OpenTab("friends");
  player.Tap("friendList/friends/list/user_Ann/visit");
  player.Tap("friendList/friends/list/user_Ann/remove");
  player.WaitFor("dialog");
  // The second button of the dialog declines, so no removal may be asked for; the first one,
  // tapped the next time, confirms it.
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  player.Tap("friendList/friends/list/user_Ann/remove");
  player.WaitFor("dialog");
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  // One "remove" for two taps on the button proves that the dialog stands between the tap and the
  // service.
  EXPECT_THAT(Friends().Asked, ElementsAre("decline 12", "withdraw 13", "visit 10", "remove 10"));
}

TEST_F(FriendList, ClosingTellsOnceAndTheNextOpeningStartsAfresh) {
  const auto& closed = Record<CV::Framework::FriendList::FriendListWindowClosedSignal>();
  // Ann is added before the window opens and Bob while it is closed, so the next opening has to
  // read the model again.
  Add(10, "Ann", 1);
  Open();
  OpenTab("requests");
  player.Tap("friendList/close");
  player.WaitUntilGone("friendList");
  EXPECT_EQ(closed.size(), 1);

  Add(11, "Bob", 1);
  Open();
  // The window was closed on the requests tab, yet it opens on the friends.
  EXPECT_TRUE(player.Sees("friendList/friends"));
  EXPECT_FALSE(player.Sees("friendList/requests"));
  EXPECT_THAT(Names("friends/list"), ElementsAre("Ann", "Bob"));
}

// A closing window lets go of its rows at once. Were they taken away one by one, each would show those that stay
// again, which ask for their pictures anew, and after a new sign-in the server has not yet said where those are.
TEST_F(FriendList, ClosingAsksForNoPictureAgain) {
  for (int id = 10; id < 16; ++id) Add(id, fmt::format("Friend {}", id), 1);
  Open();
  // Counted after the opening, whose own requests for pictures are expected; the close must add
  // none to them.
  const std::size_t asked = Services->Resolve<FakeAvatars>()->Requests.size();
  player.Tap("friendList/close");
  player.WaitUntilGone("friendList");
  EXPECT_EQ(Services->Resolve<FakeAvatars>()->Requests.size(), asked);
}

// Each opening makes the tabs anew, and a closed window's tabs let go of every user that they listed: were they kept,
// each opening would add another copy of the requests, followed at every change of the friend list until the player
// leaves the clubhouse.
TEST_F(FriendList, AClosedWindowKeepsNoneOfItsTabsHoweverOftenItWasOpened) {
  // One user of each kind that the tabs sort by. The vector's own pointers are part of the counts,
  // which does no harm because only equality before and after matters.
  const std::vector<UserPtr> users{Add(10, "Ann", 1), Add(11, "Zed", AutoAdded), Add(12, "Bob", Incoming),
                                   Add(13, "Cy", Outgoing)};
  const auto holders = [&users] {
    std::vector<long> counts;
    for (const UserPtr& user : users) counts.push_back(user.use_count());
    return counts;
  };
  // Taken before the first opening, so it is the count with no window at all. An owner left behind
  // by a tab would raise it, and would do so again at each round.
  const std::vector<long> closed = holders();
  for (int opening = 1; opening <= 3; ++opening) {
    Open();
    OpenTab("requests");
    EXPECT_THAT(Names("requests/incoming"), ElementsAre("Bob")) << "opening " << opening;
    // This tab is visited as well, so that the close has to let go of all three.
    OpenTab("invites");
    player.Tap("friendList/close");
    player.WaitUntilGone("friendList");
    // Gives objects that are destroyed a little after the window time to release their users.
    StepFor(300ms);
    EXPECT_EQ(holders(), closed) << "after opening " << opening;
  }
}

// Other players choose their names, and a label that reads markup would fetch the picture of an <img>.
TEST_F(FriendList, ANameIsShownAsItIsWritten) {
  Open();
  Add(10, "<img src=\"http://x/y.png\"><b>Ann", 1);
  StepFor(300ms);
  EXPECT_THAT(Names("friends/list"), ElementsAre("<img src=\"http://x/y.png\"><b>Ann"));
}

TEST_F(FriendList, TheFilterKeepsTheNamesThatHoldItInAnyCase) {
  Open();
  for (const auto& [id, name] : {std::pair{10, "Anna"}, {11, "Bob"}, {12, "JOANNE"}}) Add(id, name, 1);
  StepFor(300ms);
  // The filter ends in a zero-width space, which can be pasted along unseen. If it were not
  // ignored, no name would match.
  player.Type("friendList/friends/filter", "ann\u200B");
  player.PressEnter();
  StepFor(300ms);
  EXPECT_THAT(Names("friends/list"), ElementsAre("Anna", "JOANNE"));
  // A friend who comes while the filter is set is shown.
  Add(13, "Cy", 1);
  StepFor(300ms);
  // Cy does not hold the filter's text and is shown all the same, at the end in the order of
  // arrival.
  EXPECT_THAT(Names("friends/list"), ElementsAre("Anna", "JOANNE", "Cy"));
  player.Tap("friendList/friends/clearFilter");
  StepFor(300ms);
  // Bob returns to his old place between the others and is not put last.
  EXPECT_THAT(Names("friends/list"), ElementsAre("Anna", "Bob", "JOANNE", "Cy"));
}

// The rows come a frame or more after the window: a user who leaves meanwhile must not get one.
TEST_F(FriendList, AUserWhoLeavesWhileTheRowsAreMadeGetsNone) {
  // Opens the window without the fixture's Open, whose half second would let the rows be finished
  // before Ann leaves.
  Windows().Open<PTDFriendListWindowPresenter>();
  ASSERT_TRUE(StepUntil([&] { return player.Sees("friendList"); }));
  Add(10, "Ann", 1);
  Add(11, "Bob", 1);
  Model().RemoveFriend(10);
  StepFor(500ms);
  EXPECT_THAT(Names("friends/list"), ElementsAre("Bob"));
}

TEST_F(FriendList, TheLastOnlineTextCountsTheLargestWholeUnit) {
  Open();
  // The cases are differences in seconds from the server's clock, which the window is taken to use
  // as well, so no real time enters the test.
  const std::int64_t now = CV::Framework::Core::Timers::Epoch::ConvertToTimestamp(
      Services->Resolve<CV::Framework::Core::IServerTime>()->Time());
  // Units are cut and not rounded: 3 hours and 20 minutes read as 3 hours. Days go up to 30, and
  // 31 is already over a month. A time in the future, as from clocks that disagree, counts as
  // present.
  const std::pair<std::int64_t, std::string> cases[]{
      {30, "Here now"},
      {45 * 60, "45 minutes ago"},
      {3 * 3600 + 20 * 60, "3 hours ago"},
      {30 * 86400, "30 days ago"},
      {31 * 86400, "Over a month ago"},
      {-3600, "Here now"},
  };
  int id = 10;
  for (const auto& [ago, text] : cases) {
    const UserPtr user = CV::Framework::Friends::UserParser::ParseToUser(++id, fmt::format("U{}", id), 1);
    // Set before the user enters the model, which is why Add is not used here: it would make the
    // row with no time to show.
    user->OfflineSince = now - ago;
    Model().AddFriend(user);
    StepFor(100ms);
    EXPECT_EQ(player.TextOf(fmt::format("friendList/friends/list/user_U{}/status", id)), text) << ago;
  }
}

// A list that names a player twice still shows the players in it.
TEST_F(FriendList, SuggestionsShowEachNameOnce) {
  using CV::Framework::Friends::SuggestedFriendsResponse;
  Open();
  OpenTab("invites");
  SuggestedFriendsResponse answer;
  answer.SuggestedFriends.SuggestedFriends.emplace();
  // Of the ids 20 to 39, the seven multiples of three (21, 24, 27, 30, 33, 36 and 39) are sent as
  // 20 again. That leaves 13 different names, and Names finds rows for the first nine.
  for (int id = 20; id < 40; ++id) {
    answer.SuggestedFriends.SuggestedFriends->push_back(
        {.UserId = id % 3 == 0 ? 20 : id, .UserName = fmt::format("U{}", id % 3 == 0 ? 20 : id)});
  }
  Signals->Send(answer);
  StepFor(300ms);
  EXPECT_THAT(Names("invites/recommended"), ElementsAre("U20", "U22", "U23", "U25", "U26", "U28", "U29", "U31", "U32"));
  EXPECT_TRUE(WasLogged("InvitesTabController: 7 suggestions repeat a name, and are shown once"));
}

// The server may send no list, or entries without a name.
TEST_F(FriendList, SuggestionsThatFailOrHaveNoNameAreLeftOut) {
  using CV::Framework::Friends::SuggestedFriendsResponse;
  // Recording starts before the opening because the window asks for its suggestions as it opens,
  // before the invites tab is chosen.
  const auto& asked = Record<CV::Framework::Friends::SuggestedFriendsRequest>();
  Open();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].Limit, 12);
  OpenTab("invites");
  // An answer without a list must leave the tab able to take the next one.
  Signals->Send(SuggestedFriendsResponse{});
  SuggestedFriendsResponse answer;
  answer.SuggestedFriends.SuggestedFriends.emplace();
  answer.SuggestedFriends.SuggestedFriends->push_back({.UserId = 20, .UserName = "Ann"});
  // A missing name and an empty one are different values, and both entries must be dropped.
  answer.SuggestedFriends.SuggestedFriends->push_back({.UserId = 21});
  answer.SuggestedFriends.SuggestedFriends->push_back({.UserId = 22, .UserName = ""});
  Signals->Send(answer);
  StepFor(300ms);
  EXPECT_THAT(Names("invites/recommended"), ElementsAre("Ann"));

  // A search that finds only the player shows the suggestions again, and says that it found nobody.
  EXPECT_FALSE(player.Sees("friendList/invites/nobodyFound"));
  player.Type("friendList/invites/search", "me");
  player.Tap("friendList/invites/searchButton");
  CV::Framework::Friends::GetUsersResponse found;
  // The player's own entry does not count as a find, so the search is treated as empty.
  found.Users.push_back(CV::Framework::Friends::GetUsersResponse::User{.Id = OwnId, .Name = "me"});
  Signals->Send(found);
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("friendList/invites/searchResults"));
  EXPECT_THAT(Names("invites/recommended"), ElementsAre("Ann"));
  EXPECT_EQ(player.TextOf("friendList/invites/nobodyFound"), "Nobody is called me.");
  player.Screenshot("friends-nobody-found");

  // Another search, which finds somebody, takes the words back.
  player.Tap("friendList/invites/searchButton");
  // Checked before an answer is sent: the new search itself hides the old message.
  EXPECT_FALSE(player.Sees("friendList/invites/nobodyFound"));
  // The answer still holds the player too, but Meg is enough for the results to be shown.
  found.Users.push_back(CV::Framework::Friends::GetUsersResponse::User{.Id = 30, .Name = "Meg"});
  Signals->Send(found);
  StepFor(300ms);
  EXPECT_TRUE(player.Sees("friendList/invites/searchResults"));
  EXPECT_FALSE(player.Sees("friendList/invites/nobodyFound"));
}

// A server may answer a search with thousands of players; the window builds a row for each that it shows.
TEST_F(FriendList, ASearchShowsNoMorePlayersThanAFriendListHolds) {
  Open();
  OpenTab("invites");
  player.Type("friendList/invites/search", "P");
  player.Tap("friendList/invites/searchButton");
  CV::Framework::Friends::GetUsersResponse found;
  for (int id = 1; id <= 5'000; ++id) {
    // The ids start at 101, well clear of the player's own 7, so no entry is dropped for being the
    // player.
    found.Users.push_back(
        CV::Framework::Friends::GetUsersResponse::User{.Id = 100 + id, .Name = fmt::format("P{}", id)});
  }
  Signals->Send(found);
  StepFor(1s);
  const auto list =
      player.Find("friendList/invites/searchResults")->GetComponent<CV::Framework::FriendList::UserListContainerView>();
  ASSERT_TRUE(list);
  // Looks at the list's data and not at its rows, since rows out of view would not be counted by
  // Names. The limit keeps the first players in the order of the answer.
  EXPECT_EQ(list->Data().size(), 100U);
  EXPECT_EQ(Names("invites/searchResults").front(), "P1");
  EXPECT_TRUE(WasLogged("InvitesTabController: the search found 5000 players, and shows the first 100"));
}

TEST_F(FriendList, SendAllTakesFriendsWhileTheTotalAllowsAndOpensEveryGift) {
  for (const auto& [id, name] : {std::pair{10, "Ann"}, {11, "Bob"}, {12, "Cy"}}) Add(id, name, 1);
  auto& gifts = *Services->Resolve<Social::Gifts::PTDGiftServiceModel>();
  gifts.AddGift(std::make_shared<CV::Framework::Gifts::Gift>(CV::Framework::Gifts::Gift{.Id = 5, .SenderId = 11}));
  Open();
  // The label holds markup for its styling, so the tags are stripped and the words compared alone.
  EXPECT_EQ(std::regex_replace(player.TextOf("friendList/friends/giftsLeft"), std::regex("<[^>]*>"), ""),
            "Gifts left today: 3/3");
  // With 3 in total and 2 each, Ann is reached at 0 sent and Bob at 2, which is still under 3, so
  // he gets both and the sum is 4. Cy is then passed over. The waiting gift is claimed by the same
  // tap.
  player.Tap("friendList/friends/sendAndOpenAll");
  // The total is weighed before each friend, so the second one gets both of theirs.
  EXPECT_THAT(Gifts().Sent, ElementsAre(10, 10, 11, 11));
  EXPECT_THAT(Gifts().Claimed, ElementsAre(ElementsAre(5)));
}

// A title with an apostrophe stays out of the time's pattern, where a quote would end the literal text.
TEST_F(FriendList, TheResetCountdownShowsTheHoursOfTheDayAndATitleWithAQuote) {
  auto& gifts = *Services->Resolve<Social::Gifts::PTDGiftServiceModel>();
  // 26 hours are one day and 2 hours. The day is not shown, as the title already says tomorrow,
  // and so the hours read 2.
  gifts.SetGiftResetTimestamp(CV::Framework::Core::Timers::Epoch::Current() + 26 * 3600);
  Open();
  StepFor(1500ms);
  EXPECT_EQ(std::regex_replace(player.TextOf("friendList/friends/giftReset"), std::regex("<[^>]*>"), ""),
            "Tomorrow's gifts in 2h 01m");
}

}  // namespace
}  // namespace Testing
