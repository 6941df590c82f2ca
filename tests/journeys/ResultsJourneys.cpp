// From the clubhouse through the lobby into a round played by taps against the local server, and then its results,
// by taps. The cards are bought and the friend is invited through the lobby's service.

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "engine/extensions/NumberUtils.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/messages/MessageBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/results/ResultService.h"
#include "game/results/ResultsAudioSignals.h"
#include "game/results/ResultsSignals.h"
#include "game/results/ui/CatalogCards.h"
#include "game/round/IGameService.h"
#include "game/round/RoundSignals.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/domain/PatternChecker.h"
#include "game/round/screen/GameScreen.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "server/core/Sockets.h"
#include "server/economy/Wallet.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/party/IFriendInviteManager.h"
#include "support/Frames.h"
#include "support/journey/Journey.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Game;
using namespace Plumtide::Services::Lobby;

class Results : public Journey {
 protected:
  /// The bots leave first place, and with it the prize, to the player.
  void WinFirstPlace() { server->Get<Server::Settings>().PlayersWinFirst = true; }

  static std::int64_t Balance(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }

  /// Daubs each ball, and calls as soon as a card has a bingo, until the round is over; then on to the results.
  void PlayARound(bool withFriend, std::string_view language = "en", const Overrides& overrides = {}) {
    Arrive(overrides);
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    EnterTheLobby();
    auto& lobby = Get<ILobbyService>();
    const auto mode = (*lobby.CurrentGameMode())->Data;
    const auto& pack = mode->CardPackData.front();
    if (const auto prize = lobby.GetPrizeData(pack.Id)) {
      lobbysPrize = CV::Framework::Localization::Core::LocalizationManager::Instance()->GetTextOrKey(
          prize->ClubItemData()->DisplayNameLocalizationKey);
    }
    lobby.BuyCards(pack, 2, {});
    ASSERT_TRUE(StepUntil([&] { return lobby.IsCardBought(); }));
    if (withFriend) {
      const std::int64_t npc = Get<Services::Friends::IFriendServiceModel>().Npc().Keys().at(0);
      // Of the townsperson, on the server alone: the round's result tells the game.
      server->Change(UserId(),
                     [&](Server::Account& account) { account.Friendships[npc].Experience += friendshipBefore; });
      const Task<bool> invited = Get<Services::Friends::FriendInvite::IFriendInviteManager>().InviteFriend(npc, true);
      ASSERT_TRUE(StepUntil([&] { return invited.IsCompleted(); }));
    }
    for (const CurrencyType currency : {CurrencyType::Coins, CurrencyType::Diamonds, CurrencyType::Energy}) {
      before[currency] = Balance(currency);
    }
    StepFor(4s);
    player.Tap("lobby/play");
    WaitForState(AppState::Game, 60s);
    player.WaitFor("gameScreen/cardSlot1/card");
    player.WaitUntilGone("roundOverlay", 20s);

    // Each called number is daubed by a tap, and the first line is called.
    IGameService& game = Get<IGameService>();
    const Task<FinishReason> end = NextRaise(playing, game.GameEnded);
    bool called = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          for (int card = 0; card < game.Model().CountCards() && !called; ++card) {
            for (int cell = CalledOpenCell(card); cell >= 0; cell = CalledOpenCell(card)) Daub(card, cell);
            if (HasBingo(card)) {
              player.Tap(fmt::format("gameScreen/cardSlot{}/bingo", card));
              called = true;
            }
          }
          return called || end.IsCompleted();
        },
        240s, 500ms));
    ASSERT_TRUE(StepUntil([&] { return end.IsCompleted(); }, 300s, 250ms));
    playing.Renew();
    // The screen cheers, then waits a moment before its first section, in which nothing can be skipped yet.
    bool cheered = false;
    Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe(
        playing, [&cheered](const Scenes::Results::Signals::Audio::ResultsStartCelebration&) { cheered = true; });
    // The round's end overlay leads on to the results.
    WaitForState(AppState::ResultScreen, 60s);
    if (skipsAtOnce) {
      ASSERT_TRUE(StepUntil([&] { return cheered; }, 20s, FrameLength));
      player.Tap("skip");
    }
    player.WaitFor("resultsScreen");
  }

  bool skipsAtOnce = false;

  static IGameServiceModel& Round() { return Get<IGameService>().Model(); }
  static Scenes::Game::UI::Card::CardComponentPresenter& CardOnScreen(int card) {
    return *Get<Scenes::Game::GameScreenPresenter>().CardPresenters().at(card);
  }

  /// A cell of the card whose number has been called and that is not daubed yet, or -1.
  static int CalledOpenCell(int card) {
    const auto& cells = CardOnScreen(card).Model->CardCells();
    for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
      if (cell != 12 && *cells[cell]->DaubState == Scenes::Game::Domain::DaubState::Undaubed &&
          Round().DrawnBalls().Contains(*cells[cell]->Number)) {
        return cell;
      }
    }
    return -1;
  }

  void Daub(int card, int cell) {
    const int before = Round().DaubedCells.Count();
    player.Tap(fmt::format("gameScreen/cardSlot{}/cell{}", card, cell));
    if (!StepUntil([&] { return Round().DaubedCells.Count() > before; }, 5s)) throw std::runtime_error("no verdict");
    StepFrames(3);
  }

  static bool HasBingo(int card) {
    return !Scenes::Game::Utils::PatternChecker::FindPatterns(CardOnScreen(card).Model->CardCells(),
                                                              &Scenes::Game::Domain::Pattern::IsCallable)
                .empty();
  }

  static Scenes::Generic::UI::TopBar::TopBarComponentPresenter& TopBar() {
    return Get<Scenes::Generic::UI::TopBar::TopBarComponentPresenter>();
  }
  static const Plumtide::Game::Results::IResultService& Paid() {
    return Get<Plumtide::Game::Results::IResultService>();
  }

  OrderedMap<CurrencyType, std::int64_t> before;
  /// Experience of the friendship with the townsperson who comes along, before the round.
  std::int64_t friendshipBefore = 0;
  /// The name of first place's prize for the pack bought.
  std::string lobbysPrize;
  Scope playing;
};

TEST_F(Results, TheSectionsPlayInTurnTheWinningsFlyHomeAndAnItemIsBoughtThere) {
  WinFirstPlace();
  PlayARound(false);

  // The prize of first place.
  player.WaitFor("prizeSection/prizeMessage");
  StepFor(2500ms);
  // The one that the lobby offered for the pack.
  ASSERT_FALSE(lobbysPrize.empty());
  EXPECT_THAT(player.TextOf("prizeSection/prizeMessage"), testing::HasSubstr(lobbysPrize));
  player.Screenshot("results-prize");
  const auto& paid = Paid().Currencies();
  ASSERT_TRUE(paid.contains(CurrencyType::Coins));
  EXPECT_EQ(Balance(CurrencyType::Coins) - before[CurrencyType::Coins], paid.at(CurrencyType::Coins));

  // The cards, with the bingos that the server ranked.
  ASSERT_TRUE(StepUntil([&] { return player.Find("cardSection/cards")->Alpha() > 0.99f; }, 20s));
  StepFor(1s);
  player.Screenshot("results-cards");
  EXPECT_FALSE(player.Sees("playAgain"));

  // The winnings: the top bar starts from the balance before the round and counts up to the new one.
  ASSERT_TRUE(StepUntil([&] { return player.Sees("rewardsSection/coinSlot"); }, 40s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType::Coins),
            before[CurrencyType::Coins]);
  StepFor(700ms);
  EXPECT_EQ(player.TextOf("rewardsSection/coinSlot/amount"),
            "x" + Engine::Utils::NumberUtils::ToFormattedString(paid.at(CurrencyType::Coins)));
  player.Screenshot("results-rewards");
  ASSERT_TRUE(StepUntil([&] { return TopBar().IsAnimating(); }, 20s));
  player.Screenshot("results-rewards-flying");
  ASSERT_TRUE(StepUntil([&] { return !TopBar().IsAnimating() && !TopBar().IsManual(); }, 20s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType::Coins),
            Balance(CurrencyType::Coins));

  // The catalog stays, with play again and home.
  player.WaitFor("catalogSection/catalogCard", 30s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  StepFor(1s);
  player.Screenshot("results-catalog");

  const std::int64_t mode = Get<IGameService>().Model().GameMode()->Data->Id;

  // An item bought right here. The back key takes a choice back, as its cancel does, and nothing is bought.
  const std::int64_t coins = Balance(CurrencyType::Coins);
  player.Tap("catalogSection/catalogCard/buy");
  player.WaitFor("catalogSection/catalogCard/confirm");
  StepFor(500ms);
  player.PressBack();
  EXPECT_TRUE(StepUntil([&] { return player.Sees("catalogSection/catalogCard/buy"); }, 3s));
  EXPECT_FALSE(player.Sees("catalogSection/catalogCard/confirm"));
  EXPECT_TRUE(player.Sees("resultsScreen"));
  StepFor(1s);
  EXPECT_EQ(Balance(CurrencyType::Coins), coins);
  player.Screenshot("results-choice-taken-back");
  player.Tap("catalogSection/catalogCard/buy");
  player.Tap("catalogSection/catalogCard/confirm");
  player.WaitFor("catalogSection/catalogCard/bought");
  StepFor(500ms);
  EXPECT_LT(Balance(CurrencyType::Coins), coins);
  player.Screenshot("results-bought");

  player.Tap("playAgain");
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  EXPECT_EQ((*Get<ILobbyService>().CurrentGameMode())->Data->Id, mode);
}

TEST_F(Results, AfterTheQuestionAboutARoomNotBuiltTheTopBarStillShowsTheBalance) {
  // A player whose bingo hall is still to be built, with enough for any piece of it.
  Arrive();
  const int id = UserId();
  Quit();
  server->Change(id, [&](Server::Account& account) {
    account.Sections.erase(Services::Clubhouse::SectionTypes::BingoHall);
    for (const char* currency : {"Coins", "Diamonds", "TimberPlanks", "WoodenLog", "BoltOfCloth", "BottleOfGlue"}) {
      account.Balances[currency] = 50000;
    }
  });
  PlayARound(false);
  player.WaitFor("catalogSection/catalogCard", 30s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  StepFor(1s);

  // A card in view whose room is not built.
  const auto& sections = Get<Services::Clubhouse::IClubHouseService>().Model();
  Ref<Node> buy;
  Ref<Node> confirm;
  for (const auto& card :
       player.Find("catalogSection")
           ->GetComponentsInChildren<
               Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components::ResultsCatalogCard>()) {
    const auto section = sections.FindSection(card->SectionType());
    if (!section || *section->IsUnlocked()) continue;
    const Vector2 middle = card->GetNode().ScreenRect().Center();
    if (middle.X <= 0 || middle.X >= Platform::Screen::Size().X) continue;
    buy = card->GetNode().Find("buy");
    confirm = card->GetNode().Find("confirm");
    break;
  }
  ASSERT_TRUE(buy && confirm);
  player.TapAt(buy->ScreenRect().Center());
  StepFor(500ms);
  player.TapAt(confirm->ScreenRect().Center());
  EXPECT_EQ(Dialog(), "This goes into the Bingo Hall, which is not built yet. Get it anyway? OK Cancel Are you sure?");
  StepFor(500ms);
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  StepFor(1s);
  player.Screenshot("results-bought-for-a-room-not-built");
  EXPECT_THAT(TopBar().CurrentShownCurrencies(), testing::Contains(CurrencyType::Coins));
}

TEST_F(Results, TheBalancesComeBackToTheTopBarWhenTheBagIsClosedOverTheCatalog) {
  PlayARound(false);
  player.WaitFor("catalogSection/catalogCard", 60s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 60s));
  StepFor(1s);
  const std::vector<CurrencyType> shown = TopBar().CurrentShownCurrencies();
  ASSERT_FALSE(shown.empty()) << "the catalog shows the balances that its pieces are bought with";

  player.Tap("topBar/inventory");
  player.WaitFor("inventoryPopUp");
  StepFor(1s);
  player.Tap("inventoryPopUp/close");
  player.WaitUntilGone("inventoryPopUp");
  StepFor(1s);
  EXPECT_EQ(TopBar().CurrentShownCurrencies(), shown);
  player.Screenshot("results-catalog-after-the-bag");
}

TEST_F(Results, ARoundWithoutABingoShowsWhatItGaveFromTheFirstSectionToTheLast) {
  windowWidth = 1920;
  windowHeight = 1080;
  Arrive();
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  player.Tap("clubhouseHud/play", 20s);
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(3s);
  player.Tap("lobby/buy");
  StepFor(2s);
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  // Nothing daubed: the others call their bingos, and the round ends.
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen", 30s);

  // A text of a section stands on screen when it is active, and neither faded out nor shrunk away.
  const auto showsASection = [&] {
    for (const char* section : {"prizeSection", "cardSection", "rewardsSection", "catalogSection"}) {
      const Ref<Node> root = player.Find(section);
      if (!root) continue;
      for (const Ref<Label>& label : root->GetComponentsInChildren<Label>()) {
        if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty()) continue;
        float seen = 1;
        for (Ref<Node> node = &label->GetNode(); node; node = node->Parent()) seen *= node->Alpha() * node->Scale().X;
        if (seen > 0.5f) return true;
      }
    }
    return false;
  };
  Seconds empty{0}, longest{0};
  const auto watch = [&] {
    empty = showsASection() ? Seconds(0) : Seconds(empty + 100ms);
    longest = std::max(longest, empty);
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        watch();
        return player.Sees("playAgain");
      },
      60s, 100ms));
  player.Screenshot("results-no-bingo-end");
  EXPECT_TRUE(player.Sees("catalogSection"));
  // A fade from one section to the next, never a screen with nothing but the button to go on.
  EXPECT_LE(longest, 600ms);
}

/// The prize of first place and a piece bought here come home in one box, brought by the truck.
TEST_F(Results, ThePrizeAndAnItemBoughtHereComeHomeByTruckAndPopOutOfTheirBox) {
  WinFirstPlace();
  PlayARound(false);
  player.WaitFor("catalogSection/catalogCard", 60s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  player.Tap("catalogSection/catalogCard/buy");
  player.Tap("catalogSection/catalogCard/confirm");
  player.WaitFor("catalogSection/catalogCard/bought");
  const auto& deliveries = Get<Services::Clubhouse::Delivery::IDeliveryItemsService>();
  ASSERT_TRUE(StepUntil([&] { return deliveries.UnclaimedMailCount().Value() == 2; }, 10s));
  ASSERT_TRUE(StepUntil([&] { return player.Sees("delivery"); }, 5s));

  player.Tap("delivery");
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("deliveryTruckBody", 20s);
  StepFor(2500ms);
  player.Screenshot("results-truck-home");
  // The game's announcement comes over the unboxing, which goes on behind it.
  CloseTheAnnouncement(5s);
  ASSERT_TRUE(StepUntil(
      [] { return Get<Scenes::Clubhouse::ClubhouseHudPresenter>().UnBoxing()->ItemViews().size() == 2; }, 20s));
  StepFor(2s);
  player.Screenshot("results-unboxed-home");
  WalkThroughDeliveredItems();
  ASSERT_TRUE(StepUntil(
      [&] { return deliveries.UnclaimedMailCount().Value() == 0 && !player.Sees("unboxing/unboxedItem"); }, 30s));
  player.WaitFor("clubhouseHud/play");
}

/// A piece bought here shows its tick where its price and progress stood: nothing on it is left to pay.
TEST_F(Results, APieceBoughtHereShowsItsTickAndNoLongerItsPriceOrProgress) {
  PlayARound(false);
  player.WaitFor("catalogSection/catalogCard", 60s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  const Ref<Node> card = player.Find("catalogSection/catalogCard");
  ASSERT_TRUE(card);
  const auto shown = [&card](std::string_view name) {
    const Ref<Node> part = card->Find(name);
    return part && part->IsActiveInHierarchy();
  };
  EXPECT_TRUE(shown("progress"));
  EXPECT_TRUE(shown("cost1"));

  // The offer takes no tap in its first moments on screen.
  player.Tap("catalogSection/catalogCard/buy");
  StepFor(500ms);
  player.TapAt(card->Find("confirm")->ScreenRect().Center());
  ASSERT_TRUE(StepUntil([&] { return shown("bought"); }, 10s));
  StepFor(1500ms);
  player.Screenshot("results-bought-card");
  EXPECT_FALSE(shown("progress"));
  EXPECT_FALSE(shown("cost1"));
  EXPECT_FALSE(shown("cost2"));
  EXPECT_FALSE(shown("buy"));
}

TEST_F(Results, TheLastTapsOfARoundBuyNothingOnTheOffersThatComeUpAndATapAfterAMomentDoes) {
  PlayARound(false);
  // The player goes on tapping where the round's cards were, and the offer's "Get it" comes up under those taps.
  const auto shown = [this](std::string_view path) {
    const Ref<Node> part = player.Find(path);
    return part && part->IsActiveInHierarchy();
  };
  ASSERT_TRUE(StepUntil([&] { return shown("catalogSection/catalogCard/buy"); }, 60s, FrameLength));
  const Vector2 buy = player.Find("catalogSection/catalogCard/buy")->ScreenRect().Center();
  for (int tap = 0; tap < 3; ++tap) {
    player.TapAt(buy);
    StepFor(100ms);
    if (shown("catalogSection/catalogCard/confirm")) {
      player.TapAt(player.Find("catalogSection/catalogCard/confirm")->ScreenRect().Center());
    }
    StepFor(50ms);
  }
  StepFor(1s);
  EXPECT_FALSE(shown("catalogSection/catalogCard/bought"));
  EXPECT_FALSE(shown("catalogSection/catalogCard/confirm"));

  // A tap after its first moments buys as ever.
  player.Tap("catalogSection/catalogCard/buy");
  player.Tap("catalogSection/catalogCard/confirm");
  ASSERT_TRUE(StepUntil([&] { return shown("catalogSection/catalogCard/bought"); }, 10s));
}

/// Won, and the game closed before it was home: the box waits where the truck would have left it, and opens.
TEST_F(Results, APrizeWonBeforeARestartIsUnboxedAtTheNextArrival) {
  WinFirstPlace();
  PlayARound(false);
  player.WaitFor("prizeSection/prizeMessage");
  const auto& waiting = Get<Services::Clubhouse::Delivery::IDeliveryItemsService>();
  ASSERT_TRUE(StepUntil([&] { return waiting.UnclaimedMailCount().Value() == 1; }, 10s));
  Quit();

  Arrive();
  const auto& deliveries = Get<Services::Clubhouse::Delivery::IDeliveryItemsService>();
  player.WaitFor("unboxing/unboxedItem", 30s);
  StepFor(1s);
  player.Screenshot("prize-unboxed-after-restart");
  EXPECT_TRUE(StepUntil([&] { return deliveries.UnclaimedMailCount().Value() == 0; }, 20s));
}

TEST_F(Results, ASkipJumpsToTheNextSectionThatMustBeSeenAndHomeIsOneTapAway) {
  PlayARound(true, "de");
  Stage::Current().Resize(1440, 1080);

  // The cards are jumped over, but not the winnings.
  player.WaitFor("cardSection/resultCard");
  StepFor(2s);
  player.Screenshot("results-cards-de-4x3");
  player.Tap("skip");
  ASSERT_TRUE(StepUntil([&] { return player.Sees("rewardsSection/coinSlot"); }, 20s));
  StepFor(1s);
  player.Screenshot("results-rewards-de-4x3");

  // The townsperson who came along is a better friend now.
  const auto& friends = Paid().FriendsRewardInfo();
  ASSERT_TRUE(friends.has_value());
  player.WaitFor("rewardsSection/friends/friend1", 10s);
  StepFor(1500ms);
  EXPECT_EQ(player.TextOf("rewardsSection/friends/friend1/name"), friends->NewFriends.at(0)->DisplayName());
  EXPECT_FALSE(player.Sees("rewardsSection/friends/friend2"));
  player.Screenshot("results-friends-de-4x3");

  // A second skip leaves the winnings for the catalog, and the top bar catches up.
  player.Tap("skip");
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  ASSERT_TRUE(StepUntil([&] { return !TopBar().IsAnimating() && !TopBar().IsManual(); }, 20s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType::Coins),
            Balance(CurrencyType::Coins));
  StepFor(1s);
  player.Screenshot("results-catalog-de-4x3");
  Stage::Current().Resize(2520, 1080);
  StepFor(500ms);
  player.Screenshot("results-catalog-de-21x9");
  // The skip button has gone, and the ways on keep to the corner that it held.
  EXPECT_FALSE(player.Sees("skip"));
  EXPECT_NEAR(player.Find("playAgain")->ScreenRect().Max().X, Screen::Size().X - 40, 8);

  // Play again needs the connection and an open mode; the catalog needs the connection.
  const auto interactable = [&](std::string_view path) {
    return player.Find(path)->GetComponent<Button>()->IsInteractable();
  };
  const auto mode = Get<IGameService>().Model().GameMode();
  EXPECT_TRUE(interactable("playAgain"));
  mode->IsActive = false;
  EXPECT_FALSE(interactable("playAgain"));
  mode->IsActive = true;
  server->Get<Server::Sockets>().CutAll();
  ASSERT_TRUE(StepUntil([&] { return !interactable("playAgain"); }, 5s));
  EXPECT_FALSE(interactable("catalogSection/catalogCard/buy"));
  mode->IsActive = false;
  mode->IsActive = true;
  EXPECT_FALSE(interactable("playAgain"));
  WaitUntilOnline();
  ASSERT_TRUE(StepUntil([&] { return interactable("playAgain"); }, 20s));
  EXPECT_TRUE(interactable("catalogSection/catalogCard/buy"));

  player.Tap(player.Sees("exit") ? "exit" : "delivery");
  WaitForState(AppState::Clubhouse, 40s);
}

// Play again whose lobby never comes says so as the hub's Play does, once, over the results that stay.
TEST_F(Results, PlayAgainWhoseModesNeverComeSaysSoOnce) {
  PlayARound(false);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 60s));
  StepFor(1s);
  WithholdTheLobbysModes();
  player.Tap("playAgain");
  ExpectToHearOnceThatTheLobbyDidNotCome("results-play-again-without-modes");
  EXPECT_EQ(State(), AppState::ResultScreen);
  EXPECT_TRUE(player.Sees("resultsScreen"));
}

TEST_F(Results, ATownspersonWhoBecomesABetterFriendFillsTheirHeartsAndBringsTheNewLevelsGift) {
  // Five short of the second level: one round together is enough.
  friendshipBefore = 25;
  PlayARound(true);
  const std::int64_t npc = Get<Services::Friends::IFriendServiceModel>().Npc().Keys().at(0);
  const std::string name = Get<Services::Friends::IFriendServiceModel>().GetNpcFriend(npc)->DisplayName();

  player.WaitFor("rewardsSection/friends/friend1", 60s);
  StepFor(1200ms);
  EXPECT_EQ(player.TextOf("rewardsSection/friends/friend1/name"), name);
  player.Screenshot("results-friendship-rising");

  player.WaitFor("friendLevelUp", 20s);
  StepFor(1s);
  EXPECT_EQ(player.TextOf("friendLevelUp/name"), name);
  EXPECT_EQ(player.TextOf("friendLevelUp/level"), "2");
  EXPECT_TRUE(player.Sees("friendLevelUp/rewards"));
  player.Screenshot("results-friend-level-up");
  const std::int64_t coins = Server::Wallet::Balance(server.AccountOf(UserId()), "Coins");
  player.Tap("friendLevelUp/claim");
  player.WaitUntilGone("friendLevelUp");
  ASSERT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).Friendships.at(npc).LastClaimedLevel == 2; }, 5s));
  EXPECT_GT(Server::Wallet::Balance(server.AccountOf(UserId()), "Coins"), coins);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 40s));

  // The party lasts into the next lobby, and can be changed there before the next cards.
  player.Tap("playAgain");
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(4s);
  EXPECT_THAT(player.TextOf("lobby/party/member"), testing::HasSubstr(name));
  player.Screenshot("results-party-again");
  player.Tap("lobby/party/member");
  player.Tap("removeFriend/remove");
  player.WaitUntilGone("lobby/party/member");
}

TEST_F(Results, ASkipBeforeTheFirstSectionIsDroppedAndOneDuringThePrizeLeavesTheWinningsToBeSeen) {
  WinFirstPlace();
  skipsAtOnce = true;
  PlayARound(false);
  player.WaitFor("prizeSection/prizeMessage");
  StepFor(1500ms);
  player.Tap("skip");
  bool sawWinnings = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        sawWinnings = sawWinnings || player.Sees("rewardsSection/coinSlot");
        return player.Sees("playAgain");
      },
      60s));
  EXPECT_TRUE(sawWinnings);
}

TEST_F(Results, PressesDuringASkipJumpOverTheWinningsTooAndTheBestRankIsReported) {
  WinFirstPlace();
  PlayARound(false);
  std::vector<int> places;
  Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe(
      playing, [&places](const Scenes::Results::ResultScreenShownSignal& shown) { places.push_back(shown.Place); });

  player.WaitFor("prizeSection/prizeMessage");
  StepFor(1500ms);
  for (int press = 0; press < 3; ++press) player.Tap("skip");
  bool sawWinnings = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        sawWinnings = sawWinnings || player.Sees("rewardsSection/coinSlot");
        return player.Sees("playAgain");
      },
      30s));
  EXPECT_FALSE(sawWinnings);
  EXPECT_TRUE(player.Sees("catalogSection/catalogCard"));
  ASSERT_TRUE(StepUntil([&] { return !TopBar().IsAnimating() && !TopBar().IsManual(); }, 20s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType::Coins),
            Balance(CurrencyType::Coins));

  int best = -1;
  for (const auto& ranks : Paid().BingoRanksPerCard()) {
    for (const int rank : ranks) best = best < 0 ? rank : std::min(best, rank);
  }
  EXPECT_THAT(places, testing::ElementsAre(best));
}

}  // namespace
}  // namespace Testing
