// Rounds played by taps on the real round scene, against the local server. The lobby and the results are empty scenes
// here, which their own journeys play, so the tests buy the cards and enter matchmaking through the lobby's service.

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/messages/MessageBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/messages/LobbyNotifies.h"
#include "game/round/IGameService.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/RoundSignals.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/domain/PatternChecker.h"
#include "game/round/screen/GameScreen.h"
#include "platform/host/Stage.h"
#include "platform/tasks/Waits.h"
#include "server/core/Sockets.h"
#include "server/economy/Wallet.h"
#include "server/game/Rulebook.h"
#include "support/journey/Journey.h"
#include "support/journey/PlayedScenes.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Notify::Lobby::CardPackBoughtNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Game;
using Scenes::Game::CellsPerCard;
using Scenes::Game::Domain::DaubState;

/// The game's loader, with the real round and an empty scene for the lobby and the results.
struct RoundScenes final : PlayedScenes {
  DESCRIBE_BASES(RoundScenes, PlayedScenes)
  RoundScenes() : PlayedScenes({"Splash", "Preloading", "Clubhouse", "Game"}) {}
};

struct Round : Journey {
  /// Ten bingos, each of which locks its card.
  static constexpr std::int64_t Devade = 1;
  /// Forty bingos, with false daubs that can be taken back.
  static constexpr std::int64_t Cookie = 2;

  static void BindStandIns(Container& project) { project.Bind<RoundScenes>(); }
  static IGameService& Game() { return Get<IGameService>(); }
  static IGameServiceModel& Model() { return Game().Model(); }

  void ExpectArrival(AppState state, std::string_view scene) {
    WaitForState(state, 40s);
    EXPECT_EQ(Get<RoundScenes>().Shown, scene);
  }

  /// From the clubhouse into the lobby, where the cards are bought.
  void BuyCards(int cards, std::int64_t mode = Devade) {
    Send(Scenes::Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = mode});
    ExpectArrival(AppState::Lobby, "Lobby");
    Get<IMessageNotifySender>().Send(CardPackBoughtNotify{.GameModeId = mode, .CardPackId = 1, .CardAmount = cards});
  }

  /// Rolls the lobby's power-ups again, and waits for the new ones.
  void ReRoll() {
    const auto roll = Get<Services::Lobby::ILobbyService>().ReRoll();
    if (!StepUntil([&] { return roll.IsCompleted(); }, 10s)) throw std::runtime_error("no power-ups were rolled");
  }

  /// From the lobby into the round, until the cards are on the screen.
  void Play(int cards) {
    Get<Services::Lobby::ILobbyService>().EnterMatchmaking();
    ExpectArrival(AppState::Game, "Game");
    player.WaitFor(fmt::format("gameScreen/cardSlot{}/card", cards - 1));
  }

  /// From the clubhouse, through the lobby, until the cards are on the screen.
  void EnterRound(int cards, std::int64_t mode = Devade) {
    BuyCards(cards, mode);
    Play(cards);
  }

  static std::string CellPath(int card, int cell) { return fmt::format("gameScreen/cardSlot{}/cell{}", card, cell); }

  static Scenes::Game::UI::Card::CardComponentPresenter& CardOnScreen(int card) {
    return *Get<Scenes::Game::GameScreenPresenter>().CardPresenters().at(card);
  }

  static bool IsCalledAndOpen(int card, int cell) {
    const auto& model = *CardOnScreen(card).Model->CardCells()[cell];
    return cell != 12 && *model.DaubState == DaubState::Undaubed && Model().DrawnBalls().Contains(*model.Number);
  }

  /// An open cell of the card, whose number has been called or not, or -1. One that has not been called has no
  /// called neighbour, which the tap's assist would daub in its place.
  static int OpenCell(int card, bool called) {
    const auto& cells = CardOnScreen(card).Model->CardCells();
    for (int cell = 0; cell < CellsPerCard; ++cell) {
      if (cell == 12 || *cells[cell]->DaubState != DaubState::Undaubed) continue;
      if (called) {
        if (IsCalledAndOpen(card, cell)) return cell;
        continue;
      }
      if (Model().DrawnBalls().Contains(*cells[cell]->Number)) continue;
      bool alone = true;
      for (int other = 0; other < CellsPerCard; ++other) {
        const bool near = std::abs(Scenes::Game::RowOfCell(other) - Scenes::Game::RowOfCell(cell)) <= 1 &&
                          std::abs(Scenes::Game::ColumnOfCell(other) - Scenes::Game::ColumnOfCell(cell)) <= 1;
        if (near && IsCalledAndOpen(card, other)) alone = false;
      }
      if (alone) return cell;
    }
    return -1;
  }
  static int CalledOpenCell(int card) { return OpenCell(card, true); }
  static int UncalledCell(int card) { return OpenCell(card, false); }

  /// Taps the cell, and gives the server's verdict on it.
  DaubedStatus Daub(int card, int cell) {
    const int before = Model().DaubedCells.Count();
    player.Tap(CellPath(card, cell));
    if (!StepUntil([&] { return Model().DaubedCells.Count() > before; }, 5s)) throw std::runtime_error("no verdict");
    // Then the card shows it.
    StepFrames(3);
    return Model().DaubedCells[Model().DaubedCells.Count() - 1].Status;
  }

  static bool HasBingo(int card) {
    return !Scenes::Game::Utils::PatternChecker::FindPatterns(CardOnScreen(card).Model->CardCells(),
                                                              &Scenes::Game::Domain::Pattern::IsCallable)
                .empty();
  }

  /// Daubs what is called until the card has a line.
  void DaubUntilBingo(int card) {
    ASSERT_TRUE(StepUntil(
        [&] {
          for (int cell = CalledOpenCell(card); cell >= 0; cell = CalledOpenCell(card)) {
            EXPECT_EQ(Daub(card, cell), DaubedStatus::Success);
          }
          return HasBingo(card);
        },
        180s, 500ms));
  }

  std::string BallsShown() { return player.TextOf("gameScreen/dispenser"); }

  /// The numbers of the last balls drawn, as the dispenser labels them.
  static std::string LastBalls(int count) {
    std::vector<std::string> shown;
    const auto& drawn = Model().DrawnBalls();
    for (int i = std::max(0, drawn.Count() - count); i < drawn.Count(); ++i) {
      shown.push_back(fmt::format("{} {}", "BINGO"[Scenes::Game::ColumnOfBall(drawn[i])], drawn[i]));
    }
    return fmt::format("{}", fmt::join(shown, " "));
  }

  const Scope scope;
};

TEST_F(Round, OneCardIsDaubedByTapsCalledAndEndsInTheResults) {
  Arrive(BindStandIns);
  EnterRound(1, Cookie);
  EXPECT_FALSE(player.Sees("gameScreen/cardSlot1"));
  player.WaitFor("roundOverlay");
  StepFor(500ms);
  player.Screenshot("round-start");
  player.WaitUntilGone("roundOverlay", 15s);

  ASSERT_TRUE(StepUntil([] { return Model().DrawnBalls().Count() >= 4; }, 30s));
  const int last = Model().DrawnBalls()[Model().DrawnBalls().Count() - 1];
  EXPECT_TRUE(StepUntil([&] { return BallsShown().find(std::to_string(last)) != std::string::npos; }, 5s));
  StepFor(2500ms);
  EXPECT_EQ(player.TextOf("gameScreen/playerCount"), std::to_string(*Model().CountPlayers));

  // A number that has not been called shows as a false daub at once, and is taken back by a second tap.
  const int wrong = UncalledCell(0);
  const int verdicts = Model().DaubedCells.Count();
  player.Tap(CellPath(0, wrong));
  StepFrames(2);
  EXPECT_TRUE(player.Sees(CellPath(0, wrong) + "/dauber"));
  ASSERT_TRUE(StepUntil([&] { return Model().DaubedCells.Count() > verdicts; }, 5s));
  EXPECT_EQ(Model().DaubedCells[verdicts].Status, DaubedStatus::FalseDaub);
  player.Screenshot("round-false-daub");
  EXPECT_EQ(Daub(0, wrong), DaubedStatus::UnDaub);

  ASSERT_TRUE(StepUntil([] { return CalledOpenCell(0) >= 0; }, 30s));
  const int right = CalledOpenCell(0);
  EXPECT_EQ(Daub(0, right), DaubedStatus::Success);
  StepFor(300ms);
  EXPECT_TRUE(player.Sees(CellPath(0, right) + "/dauber"));
  player.Screenshot("round-one-card");

  DaubUntilBingo(0);
  const Task<FinishReason> end = NextRaise(scope, Game().GameEnded);
  std::vector<BingoStatus> answers;
  Game().BingoCalled.Subscribe(scope, [&](const BingoAnswer& answer) { answers.push_back(answer.Status); });
  player.Tap("gameScreen/cardSlot0/bingo");
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }, 10s));
  EXPECT_THAT(answers, testing::ElementsAre(BingoStatus::Success));
  StepFor(1500ms);
  player.Screenshot("round-bingo");

  ASSERT_TRUE(StepUntil([&] { return end.IsCompleted(); }, 400s, 250ms));
  player.WaitFor("roundOverlay");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("roundOverlay/title"), "Round over!");
  player.Screenshot("round-end");
  ExpectArrival(AppState::ResultScreen, "Results");
}

TEST_F(Round, RolledPowerUpsFillTheMeterFromTheDaubsAndFireOnTheirOwn) {
  Arrive(BindStandIns);
  BuyCards(2);
  StepFor(1s);
  ReRoll();
  Play(2);
  player.WaitUntilGone("roundOverlay", 15s);
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("gameScreen/powerUpMeter/picture"));
  const std::string first = player.TextOf("gameScreen/powerUpMeter/title");

  const Task<Services::Lobby::Domain::PowerUps::PowerUpData> used = NextRaise(scope, Game().PowerUpUsed);
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const int card : {0, 1}) {
          for (int cell = CalledOpenCell(card); cell >= 0; cell = CalledOpenCell(card)) Daub(card, cell);
        }
        return used.IsCompleted();
      },
      180s, 500ms));
  StepFor(700ms);
  player.Screenshot("round-power-up-fired");
  StepFor(2500ms);
  player.Screenshot("round-power-up-after");
  EXPECT_FALSE(player.TextOf("gameScreen/powerUpMeter/title").empty());
  EXPECT_FALSE(first.empty());
}

/// The server rolls only the kinds that wait on a cell.
TEST_F(Round, APlacedPowerUpFliesFromTheMeterToItsCell) {
  auto& weights = server->Get<Server::Rulebook>().PowerUps.Weights;
  std::fill_n(weights.begin(), static_cast<int>(Server::PowerUp::InstantBingo) - 1, 0);
  Arrive(BindStandIns);
  BuyCards(1);
  StepFor(1s);
  ReRoll();
  const auto& set = *Get<Services::Lobby::ILobbyService>().CurrentPowerUpSet();
  ASSERT_TRUE(set && !set->PowerUps.empty());
  ASSERT_GE(set->PowerUps.front().Id, Services::Lobby::Domain::PowerUps::PowerUpType::InstantBingo);
  Play(1);
  player.WaitUntilGone("roundOverlay", 15s);

  const Task<PlacedPowerUp> placed = NextRaise(scope, Game().PowerUpPlaced);
  ASSERT_TRUE(StepUntil(
      [&] {
        for (int cell = CalledOpenCell(0); cell >= 0 && !placed.IsCompleted(); cell = CalledOpenCell(0)) Daub(0, cell);
        return placed.IsCompleted();
      },
      180s, 500ms));
  StepFor(1s);
  EXPECT_TRUE(player.Sees("gameScreen/movingPowerUp"));
  player.Screenshot("round-power-up-placing");
  StepFor(2s);
  const PlacedPowerUp& power = placed.Result();
  EXPECT_TRUE(player.Sees(CellPath(power.CardIndex, power.CellIndex) + "/powerUp")) << EnumName(power.PowerUp.Id);
  EXPECT_FALSE(player.Sees("gameScreen/movingPowerUp"));
  player.Screenshot("round-power-up-placed");
}

TEST_F(Round, TwoAndThreeCardsFillTheScreenAndTheMenuLeavesWithConfirmation) {
  Arrive(BindStandIns);
  EnterRound(2);
  EXPECT_FALSE(player.Sees("gameScreen/cardSlot2"));
  player.WaitUntilGone("roundOverlay", 15s);
  ASSERT_TRUE(StepUntil([] { return Model().DrawnBalls().Count() >= 7; }, 40s));
  StepFor(3s);
  player.Screenshot("round-two-cards");
  // Here a number that has not been called is refused, and the cell shakes.
  const int wrong = UncalledCell(1);
  EXPECT_EQ(Daub(1, wrong), DaubedStatus::InCorrect);
  EXPECT_FALSE(player.Sees(CellPath(1, wrong) + "/dauber"));

  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/lobby");
  player.Tap("dialog/first");
  StepFor(1s);
  EXPECT_EQ(State(), AppState::Game);
  player.Tap("settingsMenu/clubhouse");
  player.Tap("dialog/second");
  ExpectArrival(AppState::Clubhouse, "Clubhouse");

  Stage::Current().Resize(1024, 768);
  EnterRound(3);
  player.WaitUntilGone("roundOverlay", 15s);
  ASSERT_TRUE(StepUntil([] { return Model().DrawnBalls().Count() >= 3; }, 40s));
  StepFor(3s);
  player.Screenshot("round-three-cards-4x3");
  Stage::Current().Resize(1680, 720);
  StepFor(500ms);
  player.Screenshot("round-three-cards-21x9");
  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/lobby");
  player.Screenshot("round-menu-4x3");
  player.Tap("dialog/second");
  ExpectArrival(AppState::Lobby, "Lobby");
}

TEST_F(Round, ItReadsInGermanAtEveryShape) {
  Arrive(BindStandIns);
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  EnterRound(2);
  player.WaitFor("roundOverlay/title");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("roundOverlay/title"), "Gleich geht's los!");
  player.Screenshot("round-de-start");
  player.WaitUntilGone("roundOverlay", 15s);
  ASSERT_TRUE(StepUntil([] { return CalledOpenCell(0) >= 0; }, 40s));
  EXPECT_EQ(Daub(0, CalledOpenCell(0)), DaubedStatus::Success);
  StepFor(2s);
  player.Screenshot("round-de");
  for (const auto& [width, height, name] : {std::tuple{1440, 1080, "4x3"}, {2520, 1080, "21x9"}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    player.Screenshot(std::string("round-de-") + name);
  }
  player.Tap("gameScreen/menu");
  player.WaitFor("settingsMenu");
  StepFor(500ms);
  player.Screenshot("round-de-menu-21x9");
}

TEST_F(Round, ARoundIsRejoinedAfterADropAndAfterARestartWithItsBallsAndDaubs) {
  Arrive(BindStandIns);
  EnterRound(1);
  player.WaitUntilGone("roundOverlay", 15s);
  ASSERT_TRUE(StepUntil([] { return CalledOpenCell(0) >= 0; }, 40s));
  const int daubed = CalledOpenCell(0);
  EXPECT_EQ(Daub(0, daubed), DaubedStatus::Success);

  server->Get<Server::Sockets>().CutAll();
  StepFrames(1, 500ms);
  ASSERT_TRUE(*Get<Services::Connection::IConnectionMonitorService>().IsLostConnection());
  WaitUntilOnline();
  StepFor(5s);
  EXPECT_EQ(State(), AppState::Game);
  // The oldest ball takes a moment to roll out when a new one comes.
  EXPECT_TRUE(StepUntil([&] { return BallsShown() == LastBalls(6); }, 2s)) << BallsShown();

  Quit();
  Launch(BindStandIns);
  ExpectArrival(AppState::Game, "Game");
  player.WaitFor("gameScreen/cardSlot0/card");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("roundOverlay"));
  EXPECT_TRUE(player.Sees(CellPath(0, daubed) + "/dauber"));
  // The oldest ball takes a moment to roll out when a new one comes.
  EXPECT_TRUE(StepUntil([&] { return BallsShown() == LastBalls(6); }, 2s)) << BallsShown();
  EXPECT_EQ(player.TextOf("gameScreen/playerCount"), std::to_string(*Model().CountPlayers));
  player.Screenshot("round-rejoined");
}

/// One mode, played whole by taps, and what it shows on the way.
struct ModeCase {
  std::string Name;
  std::int64_t Mode = 0;
  int Cards = 1;
  /// Makes the server's round as short and as certain as the case needs.
  std::function<void(Server::ModeInfo&)> Rules;
  /// To a tap on a number that has not been called.
  std::optional<DaubedStatus> WrongDaub;
  /// To a second tap on it, if that is answered.
  std::optional<DaubedStatus> SecondTap;
  /// Whether the button calls a card that has no bingo, which then cools down, or locks where a call locks it.
  bool FalseCalls = false;
  int CooldownSeconds = 0;
  bool CallLocksCard = false;
  bool PlaysItself = false;
  /// The counter sounds its alert as the last bingos go.
  bool Alerts = false;
  FinishReason End = FinishReason::NoBallsLeft;
  std::string EndText;
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.Name; }

struct RoundMode : Round, testing::WithParamInterface<ModeCase> {
  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }
  /// The bags whose totals the server pays as they stand, by their currency.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PaidBags{
      {{"Coins", "bag2"}, {"Diamonds", "bag6"}, {"Supplies", "bag210"}}};
  /// The digits of a bag's total, or 0 while it shows none.
  std::int64_t BagShown(std::string_view bag) {
    const std::string total = fmt::format("rewardBags/{}/total", bag);
    if (!player.Sees(total)) return 0;
    std::string digits;
    for (const char c : player.TextOf(total)) {
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? 0 : std::stoll(digits);
  }
};

TEST_P(RoundMode, IsPlayedByTapsToItsEnd) {
  const ModeCase& mode = GetParam();
  auto& rules = server->Get<Server::Rulebook>();
  Server::ModeInfo& info = rules.Modes.at(mode.Mode - 1);
  // The full house opens at a level that a new player lacks.
  info.Level = 0;
  if (mode.Rules) mode.Rules(info);
  Arrive(BindStandIns);
  EnterRound(mode.Cards, mode.Mode);
  std::map<std::string, std::int64_t> before;
  for (const auto& [currency, bag] : PaidBags) before[std::string(currency)] = Held(std::string(currency));
  std::vector<BingoStatus> answers;
  Game().BingoCalled.Subscribe(scope, [&](const BingoAnswer& answer) { answers.push_back(answer.Status); });
  const Task<FinishReason> end = NextRaise(scope, Game().GameEnded);
  int alerts = 0;
  Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe(
      scope, [&](const Scenes::Game::Signals::BingoCounterAlert&) { ++alerts; });
  player.WaitUntilGone("roundOverlay", 15s);
  EXPECT_EQ(player.Sees("gameScreen/cardSlot0/bingo"), !mode.PlaysItself);

  if (mode.PlaysItself) {
    // The server daubs for the player, who never taps.
    ASSERT_TRUE(StepUntil([] { return Model().DaubedCells.Count() > 0; }, 60s));
    EXPECT_EQ(Model().DaubedCells[0].Status, DaubedStatus::Success);
    StepFor(1s);
    player.Screenshot("round-mode-" + mode.Name);
  } else {
    ASSERT_TRUE(StepUntil([] { return Model().DrawnBalls().Count() >= 4; }, 30s));
    const int wrong = UncalledCell(0);
    EXPECT_EQ(Daub(0, wrong), mode.WrongDaub);
    if (mode.SecondTap) {
      EXPECT_EQ(Daub(0, wrong), mode.SecondTap);
    } else if (mode.WrongDaub == DaubedStatus::FalseDaub) {
      // Without correction a false daub stays: the second tap goes unanswered.
      const int verdicts = Model().DaubedCells.Count();
      player.Tap(CellPath(0, wrong));
      StepFor(1s);
      EXPECT_EQ(Model().DaubedCells.Count(), verdicts);
      EXPECT_TRUE(player.Sees(CellPath(0, wrong) + "/dauber"));
    }
    if (mode.FalseCalls) {
      player.Tap("gameScreen/cardSlot0/bingo");
      ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }, 10s));
      EXPECT_EQ(answers.back(), BingoStatus::FalseBingo);
      StepFor(500ms);
      if (mode.CallLocksCard) {
        // Where a call locks the card, a false one does too.
        EXPECT_TRUE(*CardOnScreen(0).Model->IsCardLocked());
        EXPECT_FALSE(player.Sees("gameScreen/cardSlot0/cooldown"));
        player.Screenshot("round-mode-" + mode.Name + "-false-call");
      } else {
        EXPECT_TRUE(player.Sees("gameScreen/cardSlot0/cooldown"));
        player.Screenshot("round-mode-" + mode.Name + "-cooldown");
        // It covers the card for the mode's seconds.
        StepFor(Seconds(GetParam().CooldownSeconds) - 1s);
        EXPECT_TRUE(player.Sees("gameScreen/cardSlot0/cooldown"));
        EXPECT_TRUE(StepUntil([&] { return !player.Sees("gameScreen/cardSlot0/cooldown"); }, 1500ms));
      }
    }
    player.Screenshot("round-mode-" + mode.Name);

    // Daubs what is called and calls every bingo, until the round ends.
    std::vector<int> called(mode.Cards);
    bool alerted = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          for (int card = 0; card < mode.Cards; ++card) {
            if (*CardOnScreen(card).Model->IsCardLocked() || end.IsCompleted()) continue;
            // A power-up may daub the cell first, and then the tap goes unanswered.
            for (int cell = CalledOpenCell(card); cell >= 0 && !end.IsCompleted(); cell = CalledOpenCell(card)) {
              const int before = Model().DaubedCells.Count();
              player.Tap(CellPath(card, cell));
              std::ignore = StepUntil([&] { return Model().DaubedCells.Count() > before; }, 2s);
              StepFrames(3);
            }
            const int bingos =
                static_cast<int>(Scenes::Game::Utils::PatternChecker::FindPatterns(
                                     CardOnScreen(card).Model->CardCells(), &Scenes::Game::Domain::Pattern::IsCallable)
                                     .size());
            if (bingos > called[card] && !end.IsCompleted() &&
                !player.Sees(fmt::format("gameScreen/cardSlot{}/cooldown", card))) {
              const std::size_t before = answers.size();
              player.Tap(fmt::format("gameScreen/cardSlot{}/bingo", card));
              if (StepUntil([&] { return answers.size() > before; }, 5s)) {
                EXPECT_EQ(answers.back(), BingoStatus::Success) << "card " << card;
                called[card] = bingos;
                StepFor(1s);
                if (mode.CallLocksCard) {
                  EXPECT_TRUE(*CardOnScreen(card).Model->IsCardLocked());
                  player.Screenshot(fmt::format("round-mode-{}-locked", mode.Name));
                }
              }
            }
          }
          if (!alerted && *Model().CountBingosLeft <= 5 && Model().MaxBingoCount() > 5 && !end.IsCompleted()) {
            alerted = true;
            StepFor(300ms);
            player.Screenshot("round-mode-" + mode.Name + "-bingos-left");
          }
          return end.IsCompleted();
        },
        400s, 250ms));
  }

  ASSERT_TRUE(StepUntil([&] { return end.IsCompleted(); }, 400s, 250ms));
  EXPECT_EQ(end.Result(), mode.End);
  if (mode.Alerts) EXPECT_EQ(alerts, 1);
  player.WaitFor("roundOverlay");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("roundOverlay/title"), "Round over!");
  EXPECT_EQ(player.TextOf("roundOverlay/subtitle"), mode.EndText);
  std::map<std::string, std::int64_t> shown;
  for (const auto& [currency, bag] : PaidBags) shown[std::string(currency)] = BagShown(bag);
  player.Screenshot("round-end-" + mode.Name);
  ExpectArrival(AppState::ResultScreen, "Results");
  // What the bags showed is what the server paid, with the consolation when the player called no bingo.
  const bool consoled =
      std::ranges::none_of(answers, [](BingoStatus status) { return status == BingoStatus::Success; });
  for (const auto& [currency, amount] : shown) {
    const std::int64_t consolation =
        consoled && rules.Consolation.contains(currency) ? rules.Consolation.at(currency) : 0;
    EXPECT_EQ(Held(currency) - before[currency], amount + consolation) << currency;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, RoundMode,
    testing::Values(
        // Its one bingo locks the only card.
        ModeCase{.Name = "devade",
                 .Mode = 1,
                 .WrongDaub = DaubedStatus::InCorrect,
                 .CallLocksCard = true,
                 .End = FinishReason::AllCardsLocked,
                 .EndText = "All your cards are done"},
        // Forty bingos between many, three a card, false daubs that a second tap takes back.
        ModeCase{.Name = "cookie",
                 .Mode = 2,
                 .Cards = 2,
                 .Rules = [](Server::ModeInfo& mode) { mode.SecondsPerBall = 1; },
                 .WrongDaub = DaubedStatus::FalseDaub,
                 .SecondTap = DaubedStatus::UnDaub,
                 .FalseCalls = true,
                 .CooldownSeconds = 3,
                 .Alerts = true,
                 .End = FinishReason::NoBingosLeft,
                 .EndText = "All bingos have been called"},
        // Only a full card wins, and a false call locks the card. Alone at the table, the player's second card fills.
        ModeCase{.Name = "donna",
                 .Mode = 3,
                 .Cards = 2,
                 .Rules =
                     [](Server::ModeInfo& mode) {
                       mode.SecondsPerBall = 1;
                       mode.MinBots = mode.MaxBots = 0;
                     },
                 .WrongDaub = DaubedStatus::FalseDaub,
                 .FalseCalls = true,
                 .CallLocksCard = true,
                 .End = FinishReason::AllCardsLocked,
                 .EndText = "All your cards are done"},
        // The server plays for the player, and the balls run out.
        ModeCase{.Name = "gio",
                 .Mode = 4,
                 .Rules = [](Server::ModeInfo& mode) { mode.SecondsPerBall = 1; },
                 .PlaysItself = true,
                 .End = FinishReason::NoBallsLeft,
                 .EndText = "The last ball has been drawn"}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.Name; });

struct PowerUpKind : Round, testing::WithParamInterface<Services::Lobby::Domain::PowerUps::PowerUpType> {};

/// The server rolls only this kind, and the meter is a daub short of full, so that it fires soon.
TEST_P(PowerUpKind, FiresOnTheRoundScreen) {
  using Services::Lobby::Domain::PowerUps::PowerUpType;
  const PowerUpType kind = GetParam();
  auto& powerUps = server->Get<Server::Rulebook>().PowerUps;
  powerUps.Weights.assign(powerUps.Weights.size(), 0);
  powerUps.Weights.at(static_cast<int>(kind) - 1) = 1;
  powerUps.StartEnergy = powerUps.EnergyLimit - 1;
  Arrive(BindStandIns);
  BuyCards(2);
  StepFor(1s);
  ReRoll();
  Play(2);
  player.WaitUntilGone("roundOverlay", 15s);

  std::optional<Services::Lobby::Domain::PowerUps::PowerUpData> used;
  Game().PowerUpUsed.Subscribe(scope,
                               [&](const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp) { used = powerUp; });
  std::optional<TriggeredPowerUp> triggered;
  Game().PowerUpTriggered.Subscribe(scope, [&](const TriggeredPowerUp& power) { triggered = power; });
  int combos = 0;
  Game().ComboMade.Subscribe(scope, [&] { ++combos; });
  const bool isPlaced = kind >= PowerUpType::InstantBingo;
  const auto daubAll = [&] {
    for (const int card : {0, 1}) {
      if (*CardOnScreen(card).Model->IsCardLocked()) continue;
      for (int cell = CalledOpenCell(card); cell >= 0; cell = CalledOpenCell(card)) {
        const int before = Model().DaubedCells.Count();
        player.Tap(CellPath(card, cell));
        std::ignore = StepUntil([&] { return Model().DaubedCells.Count() > before; }, 2s);
        StepFrames(3);
      }
    }
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        daubAll();
        return used.has_value();
      },
      60s, 250ms));
  EXPECT_EQ(used->Id, kind);
  const std::string name = fmt::format("round-power-up-{}", EnumName(kind));
  StepFor(700ms);
  player.Screenshot(name + "-fired");
  if (!isPlaced) {
    // It daubs as many called cells as its name says, for the player.
    ASSERT_TRUE(StepUntil(
        [&] {
          int forced = 0;
          for (int i = 0; i < Model().DaubedCells.Count(); ++i) forced += Model().DaubedCells[i].IsFromPowerUp;
          return forced >= static_cast<int>(kind);
        },
        10s));
    return;
  }
  // It waits on a cell until the player daubs that, and then takes effect there.
  ASSERT_TRUE(StepUntil(
      [&] {
        daubAll();
        return triggered.has_value();
      },
      90s, 250ms));
  const TriggeredPowerUp& power = *triggered;
  EXPECT_FALSE(player.Sees(CellPath(power.CardId, power.CellId) + "/powerUp"));
  StepFor(400ms);
  player.Screenshot(name + "-taken");
  // Its daubers fly to the cells that complete a line.
  if (kind == PowerUpType::InstantBingo) EXPECT_TRUE(StepUntil([&] { return HasBingo(power.CardId); }, 3s));
  if (kind >= PowerUpType::FreeCoins) EXPECT_GT(power.RewardAmount, 0);
  // A round of two cards gives a few combos on the way, before the power-up takes effect or after, as the balls fall.
  EXPECT_TRUE(StepUntil(
      [&] {
        daubAll();
        return combos > 0;
      },
      60s, 250ms));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PowerUpKind,
                         testing::Values(Services::Lobby::Domain::PowerUps::PowerUpType::SingleDaub,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::DoubleDaub,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::TripleDaub,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::InstantBingo,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::DoubleRewards,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::FreeCoins,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::FreeEnergy,
                                         Services::Lobby::Domain::PowerUps::PowerUpType::FreeCollectibles),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace Testing
