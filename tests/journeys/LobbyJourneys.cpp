// The lobby, played by taps against the local server: cards, power-ups, the party and matchmaking.

#include "app/connection/IConnectionMonitorService.h"
#include "framework/config/localization/LocalizationManager.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/modes/IGameModeService.h"
#include "game/round/IGameService.h"
#include "platform/host/Stage.h"
#include "platform/widgets/Button.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PartyMessages.h"
#include "protocol/game/PlumtideProtocol.h"
#include "protocol/game/RoundMessages.h"
#include "server/core/Account.h"
#include "server/core/Sockets.h"
#include "server/economy/Wallet.h"
#include "server/game/Parties.h"
#include "server/game/Rounds.h"
#include "server/game/Rulebook.h"
#include "shop/ShopSignals.h"
#include "support/journey/Journey.h"
#include "support/journey/PlayedScenes.h"
#include "support/server/WirePlayer.h"
#include "support/stage/Layout.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;

/// The game's loader, with an empty scene for each that this journey does not play.
struct LobbyScenes final : PlayedScenes {
  DESCRIBE_BASES(LobbyScenes, PlayedScenes)
  LobbyScenes() : PlayedScenes({"Splash", "Preloading", "Clubhouse", "Lobby", "Game", "Results"}) {}
};

struct Lobby : Journey {
  // The lobby shows each of its tips once in a run of the game; each test is a run of its own.
  Lobby() { Scenes::Lobby::CardSelectionPanelPresenter::ForgetShownTips(); }

  static void BindStandIns(Container& project) { project.Bind<LobbyScenes>(); }

  /// Starts the game, and goes from the hub into the lobby.
  void ArriveInTheLobby() {
    Arrive(BindStandIns);
    EnterTheLobby();
  }

  /// Of the account on the server.
  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  void Spend(const Server::Amounts& amounts) {
    server->Change(UserId(), [&](auto& account) { ASSERT_TRUE(server->Get<Server::Wallet>().Take(account, amounts)); });
    StepFrames(5);
  }

  /// The host and the player become friends, and the host, in their lobby, invites the player into their party.
  /// Takes the invitation that the toast shows: in the lobby, or from elsewhere into the host's lobby.
  void AcceptTheInvitation(bool inLobby = false) {
    player.WaitFor("inviteToast");
    StepFor(1s);
    player.Tap("inviteToast/accept");
    if (inLobby) {
      StepFor(2s);
      return;
    }
    WaitForState(AppState::Lobby, 40s);
    player.WaitFor("lobby");
    StepFor(4s);
  }

  /// The other and the player become friends, and the game starts again, since it reads the friends at sign-in.
  void BecomeFriends(const WirePlayer& other, bool inLobby = false) {
    server->Change(other.Id,
                   [&](Server::Account& account) { account.Buddies[UserId()] = Server::BuddyState::Confirmed; });
    server->Change(UserId(),
                   [&](Server::Account& account) { account.Buddies[other.Id] = Server::BuddyState::Confirmed; });
    Quit();
    Arrive(BindStandIns);
    if (inLobby) EnterTheLobby();
  }

  /// The host, a friend already, enters their lobby and invites the player.
  void Invite(WirePlayer& host) {
    using namespace Nio;
    host.Ask<SEnterLobby>(CEnterLobby());
    const auto invite = host.Ask<SGameInviteSend>(With<CGameInviteSend>([&](auto& request) {
      request.friendType = FriendType::player;
      request.friendId = UserId();
    }));
    ASSERT_EQ(invite.statusCode, 0);
  }

  void BefriendAndInvite(WirePlayer& host, bool inLobby = false) {
    BecomeFriends(host, inLobby);
    Invite(host);
  }

  /// The player, in their lobby, becomes the host's friend and takes the host's invitation into their party.
  void JoinInTheLobby(WirePlayer& host) {
    BefriendAndInvite(host, true);
    AcceptTheInvitation(true);
  }

  /// Both have their cards for the round: the host by the wire, the player by the lobby's button.
  void BuyCardsWith(WirePlayer& host) {
    host.BuyCards(1);
    player.Tap("lobby/buy");
    StepFor(5s);
  }

  /// The player has joined the host's party and waits in the host's lobby, with no cards of their own yet.
  void ExpectAGuestOf(const WirePlayer& host) {
    EXPECT_EQ(server->Get<Server::Parties>().HostOf(UserId()), host.Id);
    player.WaitFor("lobby/party/member");
    EXPECT_THAT(player.TextOf("lobby/party/member"), testing::HasSubstr(host.Name));
    EXPECT_FALSE(CanTap("lobby/play"));
  }

  bool CanTap(std::string_view path) const { return player.Find(path)->GetComponent<Button>()->IsInteractable(); }

  /// What each slot of the party shows: the member's name, and whether it waits for their answer.
  using Slots = std::vector<std::pair<std::string, bool>>;
  Slots Party() const {
    Slots slots;
    for (const auto& member : player.Find("lobby/party")->GetComponentsInChildren<Scenes::Lobby::FriendButton>())
      slots.emplace_back(member->Model->DisplayName(),
                         *member->Model->InvitationState != Services::Friends::Domain::InvitationState::Accepted);
    return slots;
  }

  /// Swipes the carousel one page on.
  void SwipeCarousel() {
    const Rect area = player.Find("lobby/carousel")->ScreenRect();
    const Vector2 middle = area.Center();
    player.Drag(middle + Vector2{area.Size.X * 0.15f, 0}, middle - Vector2{area.Size.X * 0.1f, 0});
    StepFor(1s);
  }
};

TEST_F(Lobby, ItShowsTheModeAndItsCards) {
  ArriveInTheLobby();
  player.Screenshot("lobby-entered");
  EXPECT_EQ(player.TextOf("lobby/modeName"), "Devade's Bingo");
  EXPECT_EQ(player.TextOf("lobby/winCondition"), "1 bingo per card");
  EXPECT_THAT(player.TextOf("lobby/firstPrize"), testing::HasSubstr("600"));
  EXPECT_TRUE(player.Sees("lobby/pack0"));
  EXPECT_THAT(player.TextOf("lobby/pack0"), testing::HasSubstr("Basic"));
  EXPECT_TRUE(CanTap("lobby/buy"));
  EXPECT_FALSE(player.Sees("lobby/boughtCards"));
}

TEST_F(Lobby, ThePatternCardDrawsEachPatternOfTheModeOnItsOwnCells) {
  ArriveInTheLobby();
  // Devade's Bingo is called on a row, a column, either diagonal and the full card, lit one after another.
  EXPECT_THAT(ShapesLitBelow("lobby/patterns/daubers", 12s),
              testing::IsSupersetOf({"5 dots in 5 columns and 1 rows", "5 dots in 1 columns and 5 rows",
                                     "5 dots in 5 columns and 5 rows", "25 dots in 5 columns and 5 rows"}));
}

TEST_F(Lobby, PlayBeforeAnyCardIsBoughtIsAnsweredWithWhatToDoFirst) {
  ArriveInTheLobby();
  player.Tap("lobby/play");
  player.WaitFor("errorToast", 5s);
  EXPECT_EQ(player.TextOf("errorToast"), "Buy your cards first, then press Play.");
  StepFor(500ms);
  player.Screenshot("lobby-play-without-cards");
  EXPECT_FALSE(player.Sees("lobby/countdown"));
  EXPECT_EQ(State(), AppState::Lobby);

  // Bought, the same button leads into the round.
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
}

TEST_F(Lobby, ThePrizeTheBuyButtonAndTheModesButtonLieSideBySide) {
  ArriveInTheLobby();
  const auto apart = [&](std::string_view left, std::string_view right) {
    return player.Find(left)->ScreenRect().Max().X < player.Find(right)->ScreenRect().Min.X;
  };
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    EXPECT_TRUE(apart("lobby/packPrize", "lobby/buy")) << width << "x" << height;
    EXPECT_TRUE(apart("lobby/buy", "lobby/changeMode")) << width << "x" << height;
  }
}

// The server changes the packs' first prizes at the end of each of its periods; the pack says how long until then.
TEST_F(Lobby, ThePacksFirstPrizeSaysTheDaysHoursAndMinutesUntilItChanges) {
  // A period of 30 days, which leaves days, hours and minutes to count at the test's start.
  const std::int64_t period = server->Get<Server::Rulebook>().PrizeSeconds = 30 * 86400;
  ArriveInTheLobby();
  const auto left = [&] { return period - Server::Now() % period; };
  const auto shows = [&](std::int64_t seconds) {
    return player.TextOf("lobby/packPrize") ==
           fmt::format("First prize {}d {}h {}m", seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60);
  };
  EXPECT_TRUE(shows(left())) << player.TextOf("lobby/packPrize") << " with " << left() << " s left";
  StepFor(90s);
  EXPECT_TRUE(shows(left())) << player.TextOf("lobby/packPrize") << " with " << left() << " s left";
}

TEST_F(Lobby, TheSwipeTipLeavesTheButtonsAndThePriceOfThePackInView) {
  ArriveInTheLobby();
  ASSERT_TRUE(StepUntil([&] { return player.Sees("lobby/tip"); }, 8s));
  EXPECT_THAT(player.TextOf("lobby/tip"), testing::HasSubstr("Swipe to pick more cards"));
  const auto panel = player.Find("lobby/cards")->GetComponent<Scenes::Lobby::CardSelectionPanelView>();
  const auto& carousel = *player.Find("lobby/carousel")->GetComponent<Pager>();
  const auto overlap = [&](std::string_view a, std::string_view b) {
    const Rect one = player.Find(a)->ScreenRect();
    const Rect other = player.Find(b)->ScreenRect();
    return one.Min.X < other.Max().X && other.Min.X < one.Max().X && one.Min.Y < other.Max().Y &&
           other.Min.Y < one.Max().Y;
  };
  for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}}) {
    Stage::Current().Resize(width, height);
    for (const std::string language : {"en", "de"}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", language, width, height));
      CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
      // It shows for a few seconds only.
      panel->ShowSwipeTip();
      StepFor(500ms);
      const std::string price = fmt::format("lobby/pack{}/price", carousel.CurrentPage());
      for (const std::string_view part : {"lobby/tip", "lobby/tipPointer"}) {
        for (const std::string& button :
             {std::string("lobby/buy"), std::string("lobby/changeMode"), std::string("lobby/packPrize"), price}) {
          EXPECT_FALSE(overlap(part, button)) << part << " covers " << button;
        }
      }
      // Nor does it cut the mode's words: they make room for it while it shows.
      EXPECT_THAT(FaultsOfTheTexts(), testing::IsEmpty());
      player.Screenshot(fmt::format("lobby-swipe-tip-{}-{}x{}", language, width, height));
    }
  }
}

TEST_F(Lobby, CardsArePaidRevealedAndFollowedByPowerUpsAndTheRound) {
  ArriveInTheLobby();
  const std::int64_t energy = Held("Energy");
  player.Tap("lobby/buy");
  StepFor(1500ms);
  player.Screenshot("lobby-revealing");
  StepFor(3s);
  EXPECT_EQ(Held("Energy"), energy - 1);
  EXPECT_EQ(player.Find("lobby/boughtCards")->GetComponentsInChildren<Scenes::Lobby::CardComponent>().size(), 1u);
  EXPECT_TRUE(player.Sees("lobby/cardSlot0"));
  player.Screenshot("lobby-bought");

  const std::string unrolled = player.TextOf("lobby/powerUps");
  player.Tap("lobby/roll");
  StepFor(2s);
  const std::string rolled = player.TextOf("lobby/powerUps");
  EXPECT_NE(rolled, unrolled);
  player.Screenshot("lobby-rolled");
  const std::int64_t diamonds = Held("Diamonds");
  player.Tap("lobby/reRoll");
  StepFor(3s);
  EXPECT_LT(Held("Diamonds"), diamonds) << "a second roll is paid";
  player.Screenshot("lobby-rerolled");
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(1s);
  player.Screenshot("lobby-countdown");
  WaitForState(AppState::Game, 40s);
  player.WaitFor("game");
  StepFor(2s);
  player.Screenshot("lobby-into-round");
}

TEST_F(Lobby, MatchmakingIsLeftWhileTheCountdownStillAllowsIt) {
  ArriveInTheLobby();
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  ASSERT_TRUE(StepUntil([&] { return CanTap("lobby/back"); }, 10s));
  player.Screenshot("lobby-may-leave");
  player.Tap("lobby/back");
  player.WaitUntilGone("lobby/countdown");
  EXPECT_FALSE(player.Sees("lobby/back"));
  StepFor(8s);
  EXPECT_EQ(State(), AppState::Lobby);
  player.Screenshot("lobby-left-matchmaking");

  // A purchase in the store takes the player out of matchmaking too.
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  Send<Services::Shop::StartRealPurchaseSignal>();
  player.WaitUntilGone("lobby/countdown");
  StepFor(8s);
  EXPECT_EQ(State(), AppState::Lobby);
}

TEST_F(Lobby, CardsAndPowerUpsBoughtBeforeARestartAreThereAgain) {
  ArriveInTheLobby();
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/roll");
  StepFor(2s);
  const std::string powerUps = player.TextOf("lobby/powerUps");
  Quit();

  Launch(BindStandIns);
  WaitForState(AppState::Clubhouse, 40s);
  EnterTheLobby();
  EXPECT_EQ(player.Find("lobby/boughtCards")->GetComponentsInChildren<Scenes::Lobby::CardComponent>().size(), 1u);
  EXPECT_EQ(player.TextOf("lobby/powerUps"), powerUps);
  EXPECT_FALSE(player.Sees("lobby/buy"));
  player.Screenshot("lobby-restored");
}

TEST_F(Lobby, CardsAndPowerUpsExplainThemselvesWhenTapped) {
  ArriveInTheLobby();
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/cardSlot0");
  player.WaitFor("lobby/tooltip");
  StepFor(500ms);
  EXPECT_THAT(player.TextOf("lobby/tooltip"), testing::HasSubstr("×1"));
  player.Screenshot("lobby-card-tooltip");
  StepFor(3s);
  player.Tap("lobby/roll");
  StepFor(2s);
  player.Tap("lobby/powerUp0");
  player.WaitFor("lobby/powerUps/tooltip");
  StepFor(500ms);
  player.Screenshot("lobby-powerup-tooltip");
}

TEST_F(Lobby, TheSettingsLeaveAtOnceBeforeBuyingAndAskOnceCardsAreBought) {
  ArriveInTheLobby();
  player.Tap("topBar/settings");
  WaitForState(AppState::Clubhouse);

  EnterTheLobby();
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("topBar/settings");
  player.Tap("settingsMenu/clubhouse");
  player.WaitFor("dialog");
  StepFor(500ms);
  player.Screenshot("lobby-leave-dialog");
  player.Tap("dialog/first");
  StepFor(2s);
  EXPECT_EQ(State(), AppState::Lobby);
  player.Tap("settingsMenu/clubhouse");
  player.Tap("dialog/second");
  WaitForState(AppState::Clubhouse);
}

TEST_F(Lobby, ModesAreSwitchedAndTheCarouselBrowsedBeforeBuying) {
  ArriveInTheLobby();
  player.Tap("lobby/changeMode");
  player.WaitFor("lobby/modes");
  StepFor(500ms);
  player.Screenshot("lobby-modes");
  player.Tap("lobby/mode_Cookie");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("lobby/modeName"), "Cookie's Marathon");
  EXPECT_FALSE(player.Sees("lobby/modes"));

  SwipeCarousel();
  player.Screenshot("lobby-browsed");
  const std::int64_t energy = Held("Energy");
  player.Tap("lobby/buy");
  StepFor(5s);
  EXPECT_EQ(Held("Energy"), energy - 2);
  EXPECT_EQ(player.Find("lobby/boughtCards")->GetComponentsInChildren<Scenes::Lobby::CardComponent>().size(), 2u);
  player.Screenshot("lobby-bought-two");
}

/// Every mode that is always on offer has a button in the list, in its look's colour, and leads back to the list;
/// a mode of the town has none, as its lobby could not be left for another mode.
TEST_F(Lobby, TheModeListOffersTheModesOfTheLobbyInTheirColoursAndEachLeadsBack) {
  ArriveInTheLobby();
  const auto& modes = Get<Services::GameModes::IGameModeService>().GameModes();
  ASSERT_TRUE(std::ranges::any_of(modes, [](const auto& mode) { return !mode->Data->IsLobbyMode; }));
  for (const auto& mode : modes) {
    const auto& data = *mode->Data;
    SCOPED_TRACE(data.Name);
    const std::string button = "lobby/mode_" + data.Name.substr(0, data.Name.find('\''));
    player.Tap("lobby/changeMode");
    player.WaitFor("lobby/modes");
    StepFor(500ms);
    if (!data.IsLobbyMode) {
      EXPECT_FALSE(player.Sees(button));
    } else {
      const Color colour = data.ClientConfig->MainColor;
      const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
      EXPECT_EQ(player.ColourOf(button),
                fmt::format("#{:02x}{:02x}{:02x}", channel(colour.R), channel(colour.G), channel(colour.B)));
    }
    if (!player.Sees(button) || !CanTap(button)) {
      player.Tap("lobby/back");
      StepFor(1s);
      continue;
    }
    player.Tap(button);
    StepFor(1s);
    EXPECT_EQ(player.TextOf("lobby/modeName"), data.Name);
    EXPECT_TRUE(CanTap("lobby/changeMode"));
  }
}

TEST_F(Lobby, CardsArePaidInTheOtherCurrencyOnceThePlayerAgrees) {
  ArriveInTheLobby();
  Spend({{"Energy", Held("Energy")}});
  StepFor(1s);
  player.Screenshot("lobby-other-currency");
  player.Tap("lobby/buy");
  player.WaitFor("dialog");
  player.Screenshot("lobby-other-currency-dialog");
  player.Tap("dialog/first");
  StepFor(5s);
  EXPECT_EQ(Held("Coins"), 2000);
  EXPECT_TRUE(player.Sees("lobby/powerUps"));
}

TEST_F(Lobby, WithoutTheMoneyNothingCanBeBought) {
  ArriveInTheLobby();
  Spend({{"Energy", Held("Energy")}, {"Coins", Held("Coins")}});
  StepFor(1s);
  EXPECT_FALSE(CanTap("lobby/buy"));
  EXPECT_EQ(Get<Scenes::Generic::UI::TopBar::TopBarComponentPresenter>().GetCurrencyCount(
                Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType::Energy),
            0);
  player.Screenshot("lobby-no-money");
}

TEST_F(Lobby, ARefusedOrUnansweredPurchaseTellsThePlayerAndChargesNothing) {
  ArriveInTheLobby();
  const std::int64_t energy = Held("Energy");
  server.Faults().Refuse(Nio::PlumtideProtocol::C_BUY_CARD_PACK, 11);
  player.Tap("lobby/buy");
  player.WaitFor("errorToast");
  EXPECT_EQ(player.TextOf("errorToast"), "You do not have enough for these cards.");
  player.Screenshot("lobby-refused");
  EXPECT_TRUE(CanTap("lobby/buy"));
  EXPECT_FALSE(player.Sees("lobby/powerUps"));
  player.WaitUntilGone("errorToast");

  server.Faults().Drop(Nio::PlumtideProtocol::C_BUY_CARD_PACK);
  player.Tap("lobby/buy");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("errorToast"));
  player.WaitFor("errorToast");
  EXPECT_EQ(player.TextOf("errorToast"),
            "Your cards could not be confirmed. Your balance shows whether the purchase went through.");
  EXPECT_TRUE(CanTap("lobby/buy"));
  EXPECT_EQ(Held("Energy"), energy);
  EXPECT_EQ(Get<IInventoryService>().GetCurrencyCount(CurrencyType::Energy), energy);
}

TEST_F(Lobby, APurchaseWhoseAnswerIsLostInAStallShowsItsCardsOnceTheServerIsBack) {
  ArriveInTheLobby();
  const std::int64_t energy = Held("Energy");
  // The server takes the energy and keeps the card, and then hangs until the connection is given up, and its answer
  // with it.
  server.Faults().Delay(Nio::PlumtideProtocol::S_BUY_CARD_PACK, 20s);
  player.Tap("lobby/buy");
  player.WaitFor("errorToast");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("errorToast"),
            "Your cards could not be confirmed. Your balance shows whether the purchase went through.");
  player.Screenshot("lobby-unconfirmed");
  EXPECT_EQ(Held("Energy"), energy - 1);
  server->Get<Server::Sockets>().CutAll();

  ASSERT_TRUE(StepUntil([&] { return !player.Sees("lobby/buy"); }, 60s, 250ms)) << "the lobby kept its buy panel";
  player.WaitFor("lobby/boughtCards");
  EXPECT_EQ(player.Find("lobby/boughtCards")->GetComponentsInChildren<Scenes::Lobby::CardComponent>().size(), 1u);
  EXPECT_TRUE(player.Sees("lobby/roll"));
  StepFor(6s);
  EXPECT_TRUE(player.Sees("topBar/settings"));
  EXPECT_EQ(Get<IInventoryService>().GetCurrencyCount(CurrencyType::Energy), energy - 1);
  player.Screenshot("lobby-cards-after-stall");
}

TEST_F(Lobby, AnNpcFriendIsInvitedIntoThePartyAndRemovedAgain) {
  ArriveInTheLobby();
  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Screenshot("lobby-invite");
  player.Tap("inviteFriends/npc_agnes");
  player.WaitUntilGone("inviteFriends");
  player.WaitFor("lobby/party/member");
  StepFrames(2);
  player.Screenshot("lobby-invited");
  StepFor(2s);
  EXPECT_TRUE(player.Find("lobby/play")->GetComponent<Button>()->IsInteractable());
  player.Screenshot("lobby-joined");
  // The townspeople wait on the server through a short drop, and so stay in the party.
  server->Get<Server::Sockets>().CutAll();
  StepFor(1s);
  WaitUntilOnline();
  StepFor(2s);
  ASSERT_TRUE(player.Sees("lobby/party/member"));

  // The back key answers the bubble as its Cancel does.
  player.Tap("lobby/party/member");
  player.WaitFor("removeFriend");
  StepFor(500ms);
  player.PressBack();
  player.WaitUntilGone("removeFriend", 2s);
  ASSERT_TRUE(player.Sees("lobby/party/member"));

  player.Tap("lobby/party/member");
  player.WaitFor("removeFriend");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("removeFriend/name"), "Agnes");
  player.Screenshot("lobby-remove");
  player.Tap("removeFriend/remove");
  player.WaitUntilGone("lobby/party/member");
  StepFor(500ms);
  player.Screenshot("lobby-removed");
}

// The other player speaks the wire: the game holds one client in a process.
TEST_F(Lobby, AFriendInvitesThePlayerIntoTheirPartyAndBothPlayTheSameRound) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BefriendAndInvite(host);
  player.WaitFor("inviteToast");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("inviteToast/name"), host.Name);
  player.Screenshot("party-invite-toast");
  player.Tap("inviteToast/accept");
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(4s);
  // A guest sees the host, and leaves the party and the start to them.
  ExpectAGuestOf(host);
  EXPECT_FALSE(player.Sees("lobby/invite"));
  player.Tap("lobby/party/member");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("removeFriend"));
  player.Screenshot("party-lobby");

  BuyCardsWith(host);
  EXPECT_FALSE(CanTap("lobby/play"));
  // The guest follows the host into matchmaking.
  host.Send(Msg(Protocol::C_START_GAME));
  player.WaitFor("lobby/countdown");
  host.Await<SNewRound>(60s);
  WaitForState(AppState::Game, 60s);
  auto& rounds = server->Get<Server::Rounds>();
  EXPECT_TRUE(rounds.IsPlaying(host.Id) && rounds.IsPlaying(UserId()));
  // One round draws one row of balls for all at its table.
  const int first = host.Await<SBall>(30s).ball;
  const int second = host.Await<SBall>(30s).ball;
  StepFor(1s);
  const auto& drawn = Get<Services::Game::IGameService>().Model().DrawnBalls();
  ASSERT_GE(drawn.Count(), 2);
  EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + 2), (std::vector{first, second}));
  player.WaitFor("gameScreen/cardSlot0/card");
  StepFor(2s);
  player.Screenshot("party-round");
}

TEST_F(Lobby, AnInvitationThatComesInTheLobbyShowsOnceAndMakesThePlayerAGuestThere) {
  Arrive(BindStandIns);
  WirePlayer host(server);
  JoinInTheLobby(host);
  EXPECT_FALSE(player.Sees("inviteToast"));
  ExpectAGuestOf(host);
  EXPECT_FALSE(player.Sees("lobby/invite"));
  player.Screenshot("party-joined-in-lobby");
}

// The host stays on their results; the guest plays again at once.
TEST_F(Lobby, AfterARoundTogetherTheGuestComesBackToALobbyOfTheirOwn) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  JoinInTheLobby(host);
  BuyCardsWith(host);
  host.Send(Msg(Protocol::C_START_GAME));
  WaitForState(AppState::Game, 60s);
  // Nobody daubs: the bots call every bingo, and the round ends for both.
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen/playAgain", 90s);
  StepFor(1s);
  player.Tap("resultsScreen/playAgain");
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(4s);
  player.Screenshot("party-over-guest-plays-again");
  EXPECT_EQ(server->Get<Server::Parties>().HostOf(UserId()), 0);
  EXPECT_FALSE(player.Sees("lobby/party/member")) << "the host, who is not in the lobby, is still shown";
  EXPECT_TRUE(player.Sees("lobby/invite"));
  EXPECT_TRUE(CanTap("lobby/play"));
}

// The round ends for both at once, when the bots have called the last bingo: neither is shown the other leaving the
// table, which would count one player fewer in one game than in the other.
TEST_F(Lobby, ARoundTogetherEndsForBothWithTheSameNumberOfPlayers) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  JoinInTheLobby(host);
  BuyCardsWith(host);
  host.Send(Msg(Protocol::C_START_GAME));
  const int players = host.Await<SNewRound>(60s).players;
  WaitForState(AppState::Game, 60s);
  player.WaitFor("gameScreen/playerCount");

  std::string shown;
  while (State() == AppState::Game) {
    if (player.Sees("gameScreen/playerCount")) shown = player.TextOf("gameScreen/playerCount");
    StepFor(250ms);
  }
  host.Await<SPlumtideRoundResult>(30s);
  EXPECT_EQ(shown, std::to_string(players)) << "the game that ended second was told the other had left";
  std::string told = std::to_string(players);
  while (host.Has(SUpdateGame().getId())) {
    const auto update = host.Await<SUpdateGame>();
    if (update.key == Protocol::GAME_TOTAL_PLAYERS) told = update.value.value_or("");
  }
  EXPECT_EQ(told, std::to_string(players));
}

TEST_F(Lobby, AnInvitationFromALongNameIsCutAtAReadableSize) {
  Arrive(BindStandIns);
  WirePlayer host(server);
  // The longest name that may be chosen, of the widest letter.
  const std::string longest(20, 'W');
  server->Change(host.Id, [&](Server::Account& account) { account.Name = longest; });
  BefriendAndInvite(host);
  player.WaitFor("inviteToast");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("inviteToast/name"), longest);
  // The shot fails on a text that is squeezed past reading.
  player.checksTexts = true;
  player.Screenshot("party-invite-toast-long-name");
}

// Both are in the party at once: the host over the wire, the guest in the game.
TEST_F(Lobby, CardsLeftBehindAreLostAndAPartyFormsAgainAfterBothLeft) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BefriendAndInvite(host);
  AcceptTheInvitation();
  BuyCardsWith(host);
  ASSERT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());

  // The host leaves first, then the guest, who is told that the cards are lost.
  host.Send(CLeftLobby());
  player.Tap("topBar/settings");
  player.Tap("settingsMenu/clubhouse");
  player.WaitFor("dialog");
  StepFor(500ms);
  player.Tap("dialog/second");
  WaitForState(AppState::Clubhouse, 40s);
  StepFor(2s);
  const std::int64_t energy = Held("Energy");

  host.Inbox.clear();
  Invite(host);
  AcceptTheInvitation();
  player.Screenshot("party-again");
  // The guest is ready at once, which lets the host start, and buys new cards, since the old ones are gone.
  const auto isReady = [&](const SUpdateTeamMember& update) {
    return update.friendId == UserId() && update.status == 1;
  };
  std::vector<SUpdateTeamMember> updates;
  while (host.Has(SUpdateTeamMember().getId())) updates.push_back(host.Await<SUpdateTeamMember>());
  EXPECT_TRUE(std::ranges::any_of(updates, isReady));
  EXPECT_TRUE(CanTap("lobby/buy"));
  player.Tap("lobby/buy");
  StepFor(5s);
  EXPECT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());
  EXPECT_LT(Held("Energy"), energy);
}

// The player has bought cards in a lobby of their own, and takes the invitation there: their purchase made them ready
// before they had a host, so the party must not wait for another.
TEST_F(Lobby, AGuestWhoBoughtCardsBeforeTheInvitationIsReadyAndFollowsTheHostIntoTheRound) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BecomeFriends(host, true);
  player.Tap("lobby/buy");
  StepFor(5s);
  ASSERT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());

  Invite(host);
  host.Inbox.clear();
  AcceptTheInvitation(true);
  ASSERT_EQ(server->Get<Server::Parties>().HostOf(UserId()), host.Id);
  const auto isReady = [&](const SUpdateTeamMember& update) {
    return update.friendId == UserId() && update.status == 1;
  };
  std::vector<SUpdateTeamMember> updates;
  while (host.Has(SUpdateTeamMember().getId())) updates.push_back(host.Await<SUpdateTeamMember>());
  EXPECT_TRUE(std::ranges::any_of(updates, isReady)) << "the host's slot would wait for the guest for ever";
  EXPECT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());
  player.Screenshot("party-joined-with-cards");

  host.BuyCards(1);
  host.Send(Msg(Protocol::C_START_GAME));
  host.Await<SNewRound>(60s);
  WaitForState(AppState::Game, 60s);
  EXPECT_TRUE(server->Get<Server::Rounds>().IsPlaying(UserId()));
}

TEST_F(Lobby, AModeWhosePowerUpsComeWithTheRoundAsksForNoRollInItsLobby) {
  // A player of level 6, who may play Donna's Full House, which rolls its power-ups itself as the round begins.
  Arrive(BindStandIns);
  const int id = UserId();
  Quit();
  server->Change(id, [](auto& account) {
    account.Experience = 1000;
    account.LastClaimedLevel = 6;
  });
  Arrive(BindStandIns);
  CloseTheAnnouncement(5s);
  EnterTheLobby();
  player.Tap("lobby/changeMode");
  player.WaitFor("lobby/modes");
  StepFor(500ms);
  player.Tap("lobby/mode_Donna");
  StepFor(1s);
  ASSERT_EQ(player.TextOf("lobby/modeName"), "Donna's Full House");
  player.Tap("lobby/buy");
  StepFor(5s);
  ASSERT_TRUE(player.Sees("lobby/powerUps"));
  EXPECT_FALSE(player.Sees("lobby/roll"));
  EXPECT_FALSE(player.Sees("lobby/reRoll"));
  EXPECT_THAT(player.TextOf("lobby/powerUps"), testing::Not(testing::HasSubstr("Roll")))
      << "nothing asks for a roll that this mode does not offer";
  player.Screenshot("lobby-power-ups-of-the-round");
}

// Three at once: the host and a third player over the wire, the player in the game, each a friend of the others.
TEST_F(Lobby, AGuestSeesTheHostAndTheOtherGuestComeAndGo) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  WirePlayer third(server);
  for (const int one : {host.Id, UserId()}) {
    server->Change(one, [&](Server::Account& account) { account.Buddies[third.Id] = Server::BuddyState::Confirmed; });
    server->Change(third.Id, [&](Server::Account& account) { account.Buddies[one] = Server::BuddyState::Confirmed; });
  }
  BefriendAndInvite(host);
  const auto invite = [&](int id) {
    return host
        .Ask<SGameInviteSend>(With<CGameInviteSend>([&](auto& request) {
          request.friendType = FriendType::player;
          request.friendId = id;
        }))
        .statusCode;
  };
  ASSERT_EQ(invite(third.Id), 0);
  third.Await<SGameInvite>();
  AcceptTheInvitation();
  EXPECT_EQ(Party(), (Slots{{host.Name, false}, {third.Name, true}}));
  player.Screenshot("party-of-three-waiting");

  third.Send(With<CGameInviteAccept>([&](auto& answer) { answer.inviterUid = host.Id; }));
  third.Send(Msg(PlumtideProtocol::C_READY));
  StepFor(2s);
  EXPECT_EQ(Party(), (Slots{{host.Name, false}, {third.Name, false}}));
  player.Screenshot("party-of-three");

  // The third goes offline, and so leaves the party; the host asks them again once they are back.
  third.Disconnect();
  StepFor(2s);
  EXPECT_EQ(Party(), (Slots{{host.Name, false}}));
  third.SignIn();
  ASSERT_EQ(invite(third.Id), 0);
  StepFor(1s);
  EXPECT_EQ(Party(), (Slots{{host.Name, false}, {third.Name, true}}));
}

// A townsperson whom the player asked into their own party stays there when the player joins a friend's: the guest is
// shown the friend's party, and buying their cards asks nobody in, since only the host invites.
TEST_F(Lobby, AGuestIsShownTheHostsPartyWithoutTheTownspeopleOfTheirOwnAndBuysWithoutInvitingThem) {
  Arrive(BindStandIns);
  WirePlayer host(server);
  BecomeFriends(host, true);
  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Tap("inviteFriends/npc_agnes");
  player.WaitUntilGone("inviteFriends");
  StepFor(2s);
  ASSERT_EQ(Party(), (Slots{{"Agnes", false}}));
  // Back in the clubhouse and again in the lobby, the game remembers Agnes, to ask her again with the next cards.
  player.Tap("topBar/settings");
  WaitForState(AppState::Clubhouse);
  EnterTheLobby();

  Invite(host);
  AcceptTheInvitation(true);
  EXPECT_EQ(Party(), (Slots{{host.Name, false}})) << "a townsperson who is not in the host's party is shown there";
  player.Tap("lobby/buy");
  StepFor(3s);
  EXPECT_FALSE(player.Sees("errorToast")) << "the guest's cards asked a townsperson into the host's party";
  EXPECT_EQ(Party(), (Slots{{host.Name, false}}));
  player.Screenshot("party-guest-without-own-townspeople");
}

// The server keeps its parties only while their players are signed in, and not across its own restart: a game that
// finds it again shows the party that the server has, which is none, as guest and as host alike.
TEST_F(Lobby, APartyThatTheServerNoLongerHasAfterItsRestartIsShownByNobody) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  JoinInTheLobby(host);
  player.WaitFor("lobby/party/member");
  ASSERT_FALSE(CanTap("lobby/play"));
  AllowError("Socket error");
  const auto restartTheServer = [&] {
    server.Stop();
    ASSERT_TRUE(StepUntil([] { return *Get<Services::Connection::IConnectionMonitorService>().IsLostConnection(); }));
    server.Start();
    WaitUntilOnline();
    host.SignIn();
    StepFor(4s);
  };

  restartTheServer();
  EXPECT_FALSE(player.Sees("lobby/party/member")) << "the host of a party that is gone is still shown";
  EXPECT_TRUE(player.Sees("lobby/invite"));
  EXPECT_TRUE(CanTap("lobby/play"));

  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Tap("inviteFriends/npc_guest");
  player.WaitUntilGone("inviteFriends");
  EXPECT_EQ(host.Await<SGameInvite>(10s).inviterUid, UserId());
  host.Send(With<CGameInviteAccept>([&](auto& answer) { answer.inviterUid = UserId(); }));
  host.Send(Msg(PlumtideProtocol::C_READY));
  StepFor(2s);
  ASSERT_EQ(server->Get<Server::Parties>().HostOf(host.Id), UserId());
  player.WaitFor("lobby/party/member");

  restartTheServer();
  EXPECT_FALSE(player.Sees("lobby/party/member")) << "the guest of a party that is gone is still shown";
  player.Screenshot("party-gone-after-a-restart");
}

// A friend's round takes them out of any party when it ends, so a friend at a table of their own cannot come along.
TEST_F(Lobby, AFriendWhoIsPlayingARoundOfTheirOwnCannotBeAskedIntoTheParty) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer busy(server);
  BecomeFriends(busy, true);
  busy.Ask<SEnterLobby>(CEnterLobby());
  busy.BuyCards(1);
  busy.Send(Msg(Protocol::C_START_GAME));
  busy.Await<SNewRound>(60s);
  ASSERT_TRUE(server->Get<Server::Rounds>().IsPlaying(busy.Id));

  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Tap("inviteFriends/npc_guest");
  player.WaitFor("errorToast");
  EXPECT_EQ(player.TextOf("errorToast"), "Your friend cannot join right now.");
  StepFor(1s);
  player.Screenshot("party-friend-is-playing");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("lobby/party/member")) << "a friend who will not come is shown in the party";
  EXPECT_FALSE(busy.Has(SGameInvite().getId()));
}

// The toast stays until it is answered, also when the host has gone meanwhile and the invitation with them.
TEST_F(Lobby, AnInvitationTakenAfterTheHostHasLeftLeavesThePlayerALobbyOfTheirOwn) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BefriendAndInvite(host, true);
  player.WaitFor("inviteToast");
  host.Send(CLeftLobby());
  StepFor(1s);
  AcceptTheInvitation(true);
  player.Screenshot("party-invitation-taken-too-late");
  EXPECT_EQ(server->Get<Server::Parties>().HostOf(UserId()), 0);
  EXPECT_FALSE(player.Sees("lobby/party/member"));
  EXPECT_TRUE(player.Sees("lobby/invite")) << "the player waits as a guest for a host who does not have them";
  EXPECT_TRUE(CanTap("lobby/play"));
}

// A friend who invites the player while they look at their results takes them along as from the clubhouse.
TEST_F(Lobby, AnInvitationTakenOnTheResultsLeadsIntoTheHostsLobby) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BecomeFriends(host, true);
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  // Nobody daubs: the bots call every bingo.
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen/playAgain", 90s);

  Invite(host);
  AcceptTheInvitation();
  player.Screenshot("party-joined-from-the-results");
  ExpectAGuestOf(host);
}

// A friend's clubhouse leads only home: an invitation taken there goes home first, and on into the host's lobby.
TEST_F(Lobby, AnInvitationTakenInAFriendsClubhouseLeadsHomeAndIntoTheHostsLobby) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  BecomeFriends(host);
  player.Tap("clubhouseHud/friends");
  const std::string friendRow = "friendList/friends/list/user_" + host.Name;
  player.WaitFor(friendRow);
  StepFor(1s);
  player.Tap(friendRow + "/visit");
  WaitForState(AppState::FriendClubhouse, 40s);
  player.WaitFor("friendClubhouseHud");
  player.WaitUntilGone("sceneCover");

  Invite(host);
  AcceptTheInvitation();
  player.Screenshot("party-joined-from-a-friends-clubhouse");
  ExpectAGuestOf(host);
}

// The host starts while the guest has no cards yet, and plays without them: the guest, who buys theirs during that
// round, waits for no host and plays their own.
TEST_F(Lobby, AGuestLeftBehindByTheHostsRoundPlaysARoundOfTheirOwn) {
  using namespace Nio;
  Arrive(BindStandIns);
  WirePlayer host(server);
  JoinInTheLobby(host);
  player.WaitFor("lobby/party/member");
  host.BuyCards(1);
  host.Send(Msg(Protocol::C_START_GAME));
  host.Await<SNewRound>(60s);
  StepFor(2s);

  player.Tap("lobby/buy");
  StepFor(5s);
  player.Screenshot("party-left-behind");
  EXPECT_FALSE(player.Sees("lobby/party/member")) << "the host, who plays a round without the player, is still shown";
  ASSERT_TRUE(CanTap("lobby/play")) << "the player has cards, and waits for a host who will not come";
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  EXPECT_TRUE(server->Get<Server::Rounds>().IsPlaying(UserId()));
}

TEST_F(Lobby, TheModesStayInsideTheirFrameAtEveryShapeAndInGerman) {
  ArriveInTheLobby();
  player.Tap("lobby/changeMode");
  StepFor(1s);
  const auto inside = [](const Rect& outer, const Rect& inner) {
    return inner.Min.X >= outer.Min.X && inner.Min.Y >= outer.Min.Y && inner.Max().X <= outer.Max().X &&
           inner.Max().Y <= outer.Max().Y;
  };
  for (const std::string language : {"en", "de"}) {
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
      Stage::Current().Resize(width, height);
      StepFrames(3);
      const Rect frame = player.Find("lobby/modes/frame")->ScreenRect();
      for (const char* mode : {"mode_Devade", "mode_Cookie", "mode_Donna"}) {
        EXPECT_TRUE(inside(frame, player.Find(std::string("lobby/modes/") + mode)->ScreenRect()))
            << mode << " at " << width << "x" << height << " in " << language;
      }
    }
  }
  player.Screenshot("lobby-modes-de-21x9");
}

TEST_F(Lobby, AGermanGameReadsTheNamesOfThePacksInGerman) {
  Arrive(BindStandIns);
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFor(1s);
  EnterTheLobby();
  EXPECT_THAT(player.TextOf("lobby/pack0"), testing::HasSubstr("Basis"));
  EXPECT_THAT(player.TextOf("lobby/pack0"), testing::Not(testing::HasSubstr("Basic")));
  player.Screenshot("lobby-packs-de");

  // Back in the clubhouse, a short drop, after which the game signs in again at once, without telling its language
  // anew; and then to the lobby again.
  player.Tap("topBar/settings");
  WaitForState(AppState::Clubhouse, 40s);
  const int signIns = CountLogged("LoginOkSync {\"Login\"");
  server->Get<Server::Sockets>().CutAll();
  ASSERT_TRUE(StepUntil([&] { return CountLogged("LoginOkSync {\"Login\"") > signIns; }, 20s));
  WaitUntilOnline();
  EnterTheLobby();
  EXPECT_THAT(player.TextOf("lobby/pack0"), testing::HasSubstr("Basis"));
  player.Screenshot("lobby-packs-de-after-a-drop");
}

TEST_F(Lobby, ItHoldsAtEveryShapeAndInGerman) {
  ArriveInTheLobby();
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  // Until matchmaking counts them, the party tells no count of players.
  EXPECT_EQ(player.TextOf("lobby/playerCount"), "");
  player.Screenshot("lobby-de");
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/roll");
  StepFor(2s);
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(1s);
  EXPECT_THAT(player.TextOf("lobby/playerCount"), testing::HasSubstr("Spieler"));
  player.Screenshot("lobby-de-countdown");
  for (const auto& [width, height, name] : {std::tuple{1440, 1080, "4x3"}, {2520, 1080, "21x9"}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    player.Screenshot(std::string("lobby-de-") + name);
  }
  player.Tap("lobby/back");
  player.WaitUntilGone("lobby/countdown");
  player.Tap("lobby/invite");
  player.WaitFor("inviteFriends");
  StepFor(1s);
  player.Screenshot("lobby-de-invite-21x9");
}

TEST_F(Lobby, TheBackKeyTakesTheLobbysWayBack) {
  ArriveInTheLobby();
  // The mode panel closes first, then the lobby is left at once, with no cards bought.
  player.Tap("lobby/changeMode");
  player.WaitFor("lobby/modes");
  StepFor(1s);
  player.PressBack();
  StepFor(1s);
  EXPECT_FALSE(player.Sees("lobby/modes"));
  EXPECT_EQ(State(), AppState::Lobby);
  player.PressBack();
  WaitForState(AppState::Clubhouse);

  // Matchmaking is left while the countdown allows it; then the gear's menu opens, and closes again.
  EnterTheLobby();
  player.Tap("lobby/buy");
  StepFor(5s);
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  ASSERT_TRUE(StepUntil([&] { return CanTap("lobby/back"); }, 10s));
  player.PressBack();
  player.WaitUntilGone("lobby/countdown");
  StepFor(1s);
  player.PressBack();
  player.WaitFor("settingsMenu");
  StepFor(1s);
  player.PressBack();
  player.WaitUntilGone("settingsMenu");
  StepFor(1s);
  EXPECT_EQ(State(), AppState::Lobby);
}

TEST_F(Lobby, ATappedPackBesideTheMiddleOneIsChosenAndTurnedToTheMiddle) {
  ArriveInTheLobby();
  const auto& carousel = *player.Find("lobby/carousel")->GetComponent<Pager>();
  const auto panel = player.Find("lobby/cards")->GetComponent<Scenes::Lobby::CardSelectionPanelView>();
  const auto& packs = panel->CardPackComponents();
  const auto offMiddle = [&](int page) {
    return std::abs(player.Find(fmt::format("lobby/pack{}", page))->ScreenRect().Center().X -
                    player.Find("lobby/carousel")->ScreenRect().Center().X);
  };
  const auto tapBeside = [&](int step) {
    const int page = carousel.CurrentPage() + step;
    SCOPED_TRACE(page);
    player.TapAt(player.Find(fmt::format("lobby/pack{}", page))->ScreenRect().Center());
    StepFor(1s);
    EXPECT_EQ(carousel.CurrentPage(), page);
    EXPECT_LT(offMiddle(page), 2.0f);
    EXPECT_EQ(*panel->Model->CurrentCardPack, packs.at(page)->Data());
  };
  for (const int step : {1, 1, 1, -1}) tapBeside(step);
  player.Screenshot("lobby-pack-tapped");

  // A pack that the player cannot pay takes no tap itself; the carousel turns to it all the same.
  Spend({{"Energy", Held("Energy")}, {"Coins", Held("Coins")}, {"Diamonds", Held("Diamonds")}});
  StepFor(1s);
  const int next = carousel.CurrentPage() + 1;
  ASSERT_FALSE(player.Find(fmt::format("lobby/pack{}", next))->GetComponentInChildren<Button>()->IsInteractable());
  tapBeside(1);
  player.Screenshot("lobby-pack-tapped-unpaid");
}

}  // namespace
}  // namespace Testing
