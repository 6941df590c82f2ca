#include "app/connection/IConnectionMonitorService.h"
#include "app/states/IAppStateService.h"
#include "clubhouse/delivery/domain/Safe.h"
#include "game/lobby/LobbyService.h"
#include "game/lobby/messages/LobbyNotifies.h"
#include "game/modes/messages/GameModesSync.h"
#include "social/party/FriendInviteManager.h"
#include "support/GameFixture.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterMatchmakingNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterToLobbyNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::LeaveLobbyNotify;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::EnterToLobbySync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::PrizePoolUpdateSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::RerollPowerUpsSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::UpdatePlayerGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;
using Plumtide::Scenes::Lobby::Domain::PrizeData;
using Plumtide::Scenes::Lobby::Domain::SelectedCardsData;
using Plumtide::Services::Lobby::Domain::ReconnectLobbyData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpType;

namespace Plumtide::Services::Lobby {
namespace {

using namespace Testing;
using AppStates::Domain::AppState;
using Friends::FriendInvite::FriendInviteManager;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

using StoredChoice = CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig<SelectedCardsData>;

// One object plays three services. Its reactive fields are public so that a test can cut the
// connection or move the app to another state.
struct Surroundings final : Connection::IConnectionMonitorService,
                            AppStates::IAppStateService,
                            Scenes::Generic::Factories::IClubItemFactory {
  DESCRIBE_BASES(Surroundings, IConnectionMonitorService, IAppStateService, IClubItemFactory)

  const ReactiveProperty<bool>& IsConnectedAndLoggedIn() const override { return IsConnected; }
  const ReactiveProperty<bool>& IsLostConnection() const override { return IsLost; }
  const ReactiveProperty<int>& AveragePing() const override { return Ping; }
  // Shares its property with the average ping, so a change to one changes both.
  const ReactiveProperty<int>& SecondsSinceLastPing() const override { return Ping; }
  const ReactiveProperty<AppState>& CurrentState() const override { return State; }
  // The sprite callbacks are dropped without a call, so code that waits for a picture here would
  // not go on.
  void GetSprite(PrizeData::ClubItem, Callback<void(Sprite)>) override {}
  void LoadLocationSprite(const Location&, Callback<void(Sprite)>) override {}
  void LoadSectionPreviewSprite(const Location&, Callback<void(Sprite)>) override {}

  ReactiveProperty<bool> IsConnected{true};
  ReactiveProperty<bool> IsLost;
  ReactiveProperty<int> Ping;
  ReactiveProperty<AppState> State;
};

struct LobbyServiceTest : GameFixture {
  LobbyServiceTest() {
    // Everything is bound before the start, so the lobby service finds its surroundings, the
    // stored choice and the party when it comes up.
    Services->Bind<Surroundings>();
    Services->Bind<StoredChoice>();
    Services->Bind<FriendInviteManager>();
    Services->Bind<LobbyService>();
    Services->Start();
  }

  ILobbyService& Lobby() { return Get<ILobbyService>(); }
  FriendInviteManager& Party() { return Get<FriendInviteManager>(); }
  // Gives the mode itself and not a copy. It needs a current mode, so a visit must have come
  // first.
  GameModeData& ShownMode() { return *(*Lobby().CurrentGameMode())->Data; }

  // A mode id of -1 requests no mode in particular: unlike the unknown id 7 below, it logs no
  // error. The result is null when there is nothing to restore.
  std::shared_ptr<ReconnectLobbyData> Enter(std::int64_t modeId = -1, const EnterToLobbySync& answer = {}) {
    const auto entering = Lobby().EnterLobby(modeId, {});
    Deliver(answer);
    StepFrames(2);
    // The answer alone does not complete the visit. On a second visit this also checks that the
    // earlier one no longer counts.
    EXPECT_FALSE(Lobby().IsInitialized());
    Deliver(GameModesSync());
    StepFrames(3);
    EXPECT_TRUE(Lobby().IsInitialized());
    return entering.Result();
  }

  // The callback holds a reference to the vector, which must therefore outlive the purchase. The
  // status is appended, so a test sees how often the callback ran as well as what it got.
  void Buy(std::vector<CardPackBoughtStatus>& responses) {
    const auto record = [&](CardPackBoughtStatus status, const std::vector<CardType>&) { responses.push_back(status); };
    // The index is a position, so this buys two cards of the mode's second pack.
    Lobby().BuyCards(ShownMode().CardPackData[1], 2, {Services.get(), record});
  }
};

TEST_F(LobbyServiceTest, AFreshVisitShowsTheRequestedTheStoredTheDefaultOrTheFirstMode) {
  AddMode(1);
  EXPECT_EQ(Enter(), nullptr);
  EXPECT_EQ(ShownMode().Id, 1);
  // The name is what sets this mode apart. It is chosen over mode 1, which comes first in the list
  // and was shown on the visit before.
  AddMode(2, "Devade's Bingo");
  AddMode(3);
  Enter();
  EXPECT_EQ(ShownMode().Id, 2);
  // The stored choice now beats the default. It also catches the request for mode 7, which does
  // not exist, while the valid request for mode 1 at the end beats the stored 3.
  Get<StoredChoice>().Data().GameModeId = 3;
  ExpectError("Tried to enter lobby with a non existed game mode id 7");
  Enter(7);
  EXPECT_EQ(ShownMode().Id, 3);
  Enter(1);
  EXPECT_EQ(ShownMode().Id, 1);
}

TEST_F(LobbyServiceTest, AnEntryThatTakesTooLongIsCancelledButStillHappens) {
  AddMode(1);
  ExpectError("The lobby was not entered: the server did not answer");
  Scope request;
  const auto entering = Lobby().EnterLobby(1, request.Token());
  // Ending the scope cancels the token. The caller gets the exception, but the entry stays open
  // for the server.
  request.End();
  StepFrames(2);
  EXPECT_THROW(entering.Result(), OperationCanceledException);
  // The two messages come in the opposite order from the usual visit and complete it all the same.
  Deliver(GameModesSync());
  Deliver(EnterToLobbySync());
  StepFrames();
  EXPECT_TRUE(Lobby().IsInitialized());
}

TEST_F(LobbyServiceTest, CardsThatWereBoughtBeforeAreRestoredWithTheirParty) {
  AddMode(1);
  AddMode(2);
  MeetNpc(501, "npc_lo");
  Befriend(10, "Ann");
  using enum Nio::FriendType;
  // The server's mode 2 wins over the requested 1. Of the three team members 999 is unknown and
  // left out, so Ann comes second in the result, and her status 2 means declined. The repeated
  // power-up id gives two power-ups.
  const auto restored = Enter(1, {.GameModeId = 2,
                                  .CardTypes = {{CardType::Gold}},
                                  .PowerUpIds = {{2, 2}},
                                  .TeamMembers = {{{npc, 501, 1}, {npc, 999, 1}, {player, 10, 2}}}});
  EXPECT_EQ(ShownMode().Id, 2);
  ASSERT_THAT(restored->Friends, SizeIs(2));
  EXPECT_EQ(*restored->Friends[1]->InvitationState, Friends::Domain::InvitationState::Declined);
  EXPECT_THAT((*Lobby().CurrentPowerUpSet())->PowerUps, SizeIs(2));
  EXPECT_TRUE((*Lobby().CurrentPowerUpSet())->AreOldPowerUps);
  EXPECT_EQ(Lobby().GetGeneralMultiplierForCardType(CardType::Gold), 10);

  // A visit without bought cards forgets the restored pack, so the multiplier is -1 and an error
  // is logged.
  Enter();
  ExpectError("Tried to get multiplier while no card pack was selected");
  EXPECT_EQ(Lobby().GetGeneralMultiplierForCardType(CardType::Gold), -1);
}

TEST_F(LobbyServiceTest, PrizesGoToThePacksByPosition) {
  ShopCatalog catalog;
  const auto sofa = catalog.Bundle({catalog.Line(ShopCatalog::Kind::GameItem, 40, 1)});
  const auto coins = catalog.Bundle({catalog.Line(ShopCatalog::Kind::PlayMoney, 2, 100)});
  const auto category = catalog.Root(CV::Framework::Shop::Data::Raw::CategoryType::Rewards, {sofa, coins});
  Stock(catalog);
  // A copy of the safe's data is a different object, so the pointer comparisons below can tell the
  // sofa's item from the safe.
  const auto item = Get<FakeInventory>().Items[40] =
      std::make_shared<Clubhouse::Catalog::Domain::ClubItemData>(*Inventory::Safe());
  // The first position has no prize and the third names a category instead of a bundle. That
  // leaves one prize, the sofa, at pack 2.
  AddMode(1).Prizes = {0, sofa, category};
  Enter();
  EXPECT_THAT(Lobby().PrizeData()->value(), SizeIs(1));
  EXPECT_EQ(Lobby().GetPrizeData(2)->ClubItemData(), item);

  // The keys do not decide: the coins are keyed 2 but sent first, so they go to pack 1, where play
  // money appears as the safe. The time is divided by 1000 and cut, from 5999 to 5.
  Deliver(PrizePoolUpdateSync{.PackToItemMap = {{{2, coins}, {1, sofa}}}, .UpdateTime = 5999});
  EXPECT_EQ(Lobby().GetPrizeData(1)->ClubItemData(), Inventory::Safe());
  EXPECT_EQ(Lobby().GetPrizeData(1)->ChangeTimestamp, 5);
}

TEST_F(LobbyServiceTest, ALateAnswerReachesOnlyTheLatestPurchase) {
  using enum CardPackBoughtStatus;
  AddMode(1);
  Enter();
  std::vector<CardPackBoughtStatus> first, retry, abandoned;
  Buy(first);
  // Three seconds without an answer end the purchase with a server error, for the first try and
  // the retry alike.
  StepFor(3s);
  Buy(retry);
  StepFor(3s);
  EXPECT_FALSE(Lobby().IsCardBought());
  // One answer for each purchase sent. The first goes to the retry, even after its error, and the
  // second reaches nobody.
  Deliver(CardPackBoughtSync());
  Deliver(CardPackBoughtSync());
  EXPECT_THAT(first, ElementsAre(ServerError));
  EXPECT_THAT(retry, ElementsAre(ServerError, Success));
  EXPECT_TRUE(Lobby().IsCardBought());
  EXPECT_EQ(Lobby().GetGeneralMultiplierForCardType(CardType::Gold), 20);

  // A new visit drops the open purchase. Neither the answer nor the time limit reaches its
  // callback afterwards.
  Buy(abandoned);
  Enter();
  Deliver(CardPackBoughtSync());
  StepFor(3s);
  EXPECT_THAT(abandoned, IsEmpty());
}

TEST_F(LobbyServiceTest, OnlyASuccessfulReRollChangesThePowerUps) {
  AddMode(1);
  Enter();
  // This one succeeds and sets the single power-up that the refused and the unanswered re-roll
  // must leave in place.
  Lobby().ReRoll();
  Deliver(RerollPowerUpsSync{.PowerUpIds = {{8}}});
  const auto refused = Lobby().ReRoll();
  Deliver(RerollPowerUpsSync{.Status = RerollPowerUpsStatus::NotEnoughMoney});
  const auto unanswered = Lobby().ReRoll();
  // Announced before time moves, because the error is logged while the four seconds pass.
  ExpectError("Cannot reroll powerups. Exception: ");
  StepFor(4s);
  EXPECT_EQ(refused.Result().BuyStatus, RerollPowerUpsStatus::NotEnoughMoney);
  EXPECT_THROW(unanswered.Result(), TimeoutException);
  EXPECT_THAT((*Lobby().CurrentPowerUpSet())->PowerUps,
              ElementsAre(Field(&PowerUpData::Id, PowerUpType::FreeCollectibles)));
}

TEST_F(LobbyServiceTest, AGuestFollowsTheOwnerOfTheParty) {
  const auto& matchmaking = Record<EnterMatchmakingNotify>();
  const auto& leaves = Record<LeaveLobbyNotify>();
  Befriend(10, "Ann");
  // The inviter sent on leaving tells whose party it is: 0 when alone, the player's own id once a
  // friend has joined, and 10 after accepting that friend's invitation.
  Lobby().LeaveLobby();
  Deliver(UpdateTeamMemberSync{.UpdateFriendInfo = {10, {}, Nio::FriendType::player}});
  Lobby().LeaveLobby();
  Party().AcceptInvite(Get<FriendModel>().GetUser(10)->User);
  Lobby().LeaveLobby();
  const auto owner = [](int id) { return Field(&LeaveLobbyNotify::Inviter, id); };
  EXPECT_THAT(leaves, ElementsAre(owner(0), owner(OwnId), owner(10)));

  // User 11 is not the owner and the player's own update is no cue either. Of the two updates from
  // owner 10 just one leads to matchmaking.
  for (const int userId : {11, 10, OwnId, 10}) Deliver(UpdatePlayerGameSync{.GameId = 1, .UserId = userId});
  EXPECT_THAT(matchmaking, SizeIs(1));
}

TEST_F(LobbyServiceTest, ALostConnectionEntersAgainOnlyInTheLobby) {
  const auto& entries = Record<EnterToLobbyNotify>();
  Surroundings& app = Get<Surroundings>();
  // The connection is lost and found again once in each state. The clubhouse sends nothing, so the
  // one entry comes from the lobby.
  for (const AppState state : {AppState::Clubhouse, AppState::Lobby}) {
    app.State = state;
    app.IsLost = true;
    app.IsLost = false;
  }
  EXPECT_THAT(entries, SizeIs(1));
}

}  // namespace
}  // namespace Plumtide::Services::Lobby
