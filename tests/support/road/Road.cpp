#include "support/road/Road.h"

#include <QQuickWindow>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "game/lobby/ILobbyService.h"
#include "game/results/IResultService.h"
#include "game/round/IGameService.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/domain/PatternChecker.h"
#include "game/round/screen/GameScreen.h"
#include "platform/host/Stage.h"
#include "platform/qt/ItemTree.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/widgets/Button.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Game;
using Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;

using SteadyClock = std::chrono::steady_clock;

IGameServiceModel& Round() { return Road::Get<IGameService>().Model(); }

Scenes::Game::UI::Card::CardComponentModel& Card(int card) {
  return *Road::Get<Scenes::Game::GameScreenPresenter>().CardPresenters().at(card)->Model;
}

std::string CellPath(int card, int cell) { return fmt::format("gameScreen/cardSlot{}/cell{}", card, cell); }

/// A cell of the card whose number has been called and that is not daubed yet, or -1.
int CalledOpenCell(int card) {
  const auto& cells = Card(card).CardCells();
  // Asked after every frame of a round: the game's services are looked up once for the card, not for each cell.
  const auto& drawn = Round().DrawnBalls();
  for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
    if (cell != Scenes::Game::CellsPerCard / 2 &&
        *cells[cell]->DaubState == Scenes::Game::Domain::DaubState::Undaubed && drawn.Contains(*cells[cell]->Number)) {
      return cell;
    }
  }
  return -1;
}

int CallableBingos(int card) {
  return static_cast<int>(Scenes::Game::Utils::PatternChecker::FindPatterns(Card(card).CardCells(),
                                                                            &Scenes::Game::Domain::Pattern::IsCallable)
                              .size());
}

std::int64_t Coins() {
  return Road::Get<Services::Inventory::IInventoryService>().GetCurrencyCount(CurrencyType::Coins);
}

void Require(bool done, std::string_view what) {
  if (!done) throw std::runtime_error(std::string(what));
}

}  // namespace

namespace {

/// A figure of this process's memory, in megabytes, from a line such as "VmRSS:    123456 kB".
double StatusMegabytes(std::string_view field) {
  for (const std::string& line : Split(Files::Read("/proc/self/status"), '\n')) {
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
    const std::string_view amount = Trim(std::string_view(line).substr(field.size() + 1));
    return static_cast<double>(TryParse<long>(amount.substr(0, amount.find(' '))).value_or(0)) / 1024;
  }
  return 0;
}

}  // namespace

void Say(std::string_view text) {
  fmt::print("road: {}\n", text);
  std::fflush(stdout);
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }

double DataMegabytes() { return StatusMegabytes("RssAnon"); }

std::int64_t ItemsOnTheStage() { return Platform::Subtree(Platform::Stage::Current().Root()).size(); }

void Road::Arrive(Seconds limit) const {
  player.WaitFor("splash", limit);
  WaitForState(AppState::Clubhouse, limit);
  WaitUntilOnline(limit);
  player.WaitUntilGone("sceneCover", limit);
  player.WaitFor("clubhouseHud/play", limit);
}

void Road::DismissPopUps() const {
  const bool keepsTheOffer = TakeTheEnergyOffer();
  for (const std::string_view close : {"rateUs/close", "questionnaire/close", "promotion/close", "levelUp/claim",
                                       "friendLevelUp/claim", "gameAnnouncement/close", "registrationBonus/close"}) {
    // A window may be on its way out on its own: only what a tap would hit now is tapped.
    if (player.CanTap(close) && !(keepsTheOffer && close == "promotion/close")) player.Tap(close);
  }
  // A prize won in a round comes home in a box, and each of its items waits in the swap menu for its place.
  for (const std::string_view walk : {"swapMenu/swapMenuShowItems", "swapMenu/swapMenuConfirm"}) {
    if (player.CanTap(walk)) player.Tap(walk);
  }
  // A level gained may bring a story of its own, which a player reads through.
  if (player.CanTap("story/background")) player.Tap("story/background");
  // The town's onboarding, at the level that opens the Market, leads the player by a hand: to the Market's lock and to
  // its stall. The windows that it opens on the way show no close button, and a player goes on through them.
  if (player.Sees("handPointer")) {
    for (const std::string_view led : {"lock_Market", "tradeSpot1/tradeNodeButton"}) {
      if (player.CanTap(led)) player.Tap(led);
    }
  }
  for (const auto& [window, on] : {std::pair{"sectionUnlockDialog", "build"}, std::pair{"townTrade", "useTrade"}}) {
    const std::string path = std::string(window) + "/";
    if (player.Sees(window) && !player.Sees(path + "close") && player.CanTap(path + on)) player.Tap(path + on);
  }
}

bool Road::TakeTheEnergyOffer() const {
  // Of the offers, only the energy offer shows an amount beside its picture.
  if (!player.Sees("promotion/amount")) return false;
  if (!player.CanTap("promotion/buy")) return true;
  const std::string price = player.TextOf("promotion/price");
  const auto digits = std::ranges::find_if(price, [](char c) { return c >= '0' && c <= '9'; });
  const auto end = std::find_if(digits, price.end(), [](char c) { return c < '0' || c > '9'; });
  const std::optional<std::int64_t> diamonds = TryParse<std::int64_t>(std::string_view(digits, end));
  auto& inventory = Get<Services::Inventory::IInventoryService>();
  if (!diamonds || *diamonds > inventory.GetCurrencyCount(CurrencyType::Diamonds)) return false;
  Say(fmt::format("short of energy with {} energy: takes the offer of energy \"{}\" for \"{}\"",
                  inventory.GetCurrencyCount(CurrencyType::Energy), player.TextOf("promotion/amount"), price));
  player.Tap("promotion/buy");
  player.WaitFor("shopRewards", 30s);
  StepFor(1s);
  player.Tap("shopRewards/close", 10s);
  player.WaitUntilGone("shopRewards", 10s);
  player.WaitUntilGone("promotion", 10s);
  Say(fmt::format("{} energy and {} diamonds after the offer", inventory.GetCurrencyCount(CurrencyType::Energy),
                  inventory.GetCurrencyCount(CurrencyType::Diamonds)));
  return false;
}

void Road::TapPast(std::string_view path, Seconds limit) const {
  const Platform::Deadline end(limit, Platform::TimeKind::Unscaled);
  for (;;) {
    DismissPopUps();
    try {
      return player.Tap(path, 1s);
    } catch (const std::runtime_error&) {
      if (end.HasPassed()) throw;
    }
  }
}

RoundReport Road::PlayRound() const {
  RoundReport report;
  EnterRound();
  PlayTheCards(report);
  LeaveTheResults(report);
  return report;
}

void Road::EnterRound() const {
  TapPast("clubhouseHud/play", 20s);
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  BuyTheCards();
  // The cards are revealed before play opens.
  player.Tap("lobby/play", 20s);
  WaitForState(AppState::Game, 60s);
  player.WaitFor("gameScreen/cardSlot0/card", 20s);
  player.WaitUntilGone("roundOverlay", 30s);
}

void Road::BuyTheCards() const {
  auto& lobby = Get<Services::Lobby::ILobbyService>();
  WaitForTheMeans();
  player.Tap("lobby/buy", 20s);
  // Short of energy, the lobby asks once in a run of the game whether to pay with coins, and then takes them unasked.
  const auto asksToPayWithCoins = [&] {
    return player.CanTap("dialog/first") && player.TextOf("dialog/message") == Localize("shop_spendcoins_desc");
  };
  std::ignore = StepUntil([&] { return lobby.IsCardBought() || asksToPayWithCoins(); }, 20s);
  if (!lobby.IsCardBought() && asksToPayWithCoins()) {
    Say(fmt::format("short of energy with {} coins: the cards are paid with coins", Coins()));
    player.Tap("dialog/first");
    std::ignore = StepUntil([&] { return lobby.IsCardBought(); }, 20s);
  }
  if (!lobby.IsCardBought()) {
    const std::string dialog = player.Sees("dialog") ? ": the game asks \"" + player.TextOf("dialog") + "\"" : "";
    throw std::runtime_error("The cards were not bought" + dialog);
  }
}

void Road::WaitForTheMeans() const {
  const auto& buy = *player.WaitFor("lobby/buy")->GetComponent<Platform::Button>();
  // The buy button takes a tap once either currency pays for the pack in view.
  if (StepUntil([&] { return buy.IsInteractable(); }, 5s)) return;
  const auto& user = Get<CV::Framework::SharedModels::User::IUserModel>();
  // Neither is: energy comes back a point at a time, each at the moment that the top bar counts down to, until the
  // pack can be paid. A point that does not come in time, or a full store that still cannot pay, ends the road.
  while (!buy.IsInteractable()) {
    const int energy = *user.Energy();
    const int seconds = *user.EnergyNextRecoveryInSec();
    if (seconds < 0) {
      throw std::runtime_error(
          fmt::format("The cards cannot be bought with {} energy, which is full, and {} coins", energy, Coins()));
    }
    Say(fmt::format("short of energy and coins with {} energy and {} coins: waiting {} s for the next point", energy,
                    Coins(), seconds));
    const Seconds began = Platform::Time::Unscaled();
    if (!StepUntil([&] { return buy.IsInteractable() || *user.Energy() > energy; }, Seconds(seconds) + 30s, 1s)) {
      throw std::runtime_error(fmt::format("No energy came back within {} s of its time", seconds + 30));
    }
    Say(fmt::format("{} energy after {:.0f} s", *user.Energy(), (Platform::Time::Unscaled() - began).count()));
  }
}

void Road::PlayTheCards(RoundReport& report) const {
  IGameService& game = Get<IGameService>();
  const Platform::Scope playing;
  const Task<FinishReason> end = NextRaise(playing, game.GameEnded);
  std::vector<int> called(Round().CountCards());
  // Daubs what is called and calls every bingo, until the round is over.
  const bool ended = StepUntil(
      [&] {
        for (int card = 0; card < Round().CountCards() && !end.IsCompleted(); ++card) {
          if (*Card(card).IsCardLocked()) continue;
          for (int cell = CalledOpenCell(card); cell >= 0 && !end.IsCompleted(); cell = CalledOpenCell(card)) {
            const int before = Round().DaubedCells.Count();
            if (const auto response = Daub(card, cell)) report.Taps.push_back(*response);
            // A power-up may have daubed the cell first, and then the tap goes unanswered.
            std::ignore = StepUntil([&] { return Round().DaubedCells.Count() > before || end.IsCompleted(); }, 3s);
          }
          const std::string bingo = fmt::format("gameScreen/cardSlot{}/bingo", card);
          const int bingos = CallableBingos(card);
          if (bingos > called[card] && !end.IsCompleted() && player.Sees(bingo) &&
              !player.Sees(fmt::format("gameScreen/cardSlot{}/cooldown", card))) {
            player.Tap(bingo);
            called[card] = bingos;
            ++report.BingosCalled;
          }
        }
        return end.IsCompleted();
      },
      420s, 250ms);
  Require(ended, "The round did not end");
}

std::optional<TapResponse> Road::Daub(int card, int cell) const {
  const std::string path = CellPath(card, cell);
  const Vector2 at = player.Reach(path);
  player.Press(at);
  if (!TimesTaps) {
    player.Release(at);
    return std::nullopt;
  }

  // Each frame drawn after the tap is looked at, as the player would: first for the burst of the daub, which the card
  // shows at once, or else for the mark itself, which follows the server's verdict.
  TapResponse response{.Frames = -1, .Marked = -1};
  const std::int64_t tappedIn = Platform::Time::FrameCount();
  const SteadyClock::time_point tapped = SteadyClock::now();
  QQuickWindow& window = Platform::Stage::Current().Window();
  const QMetaObject::Connection watch = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
    const int frames = static_cast<int>(Platform::Time::FrameCount() - tappedIn);
    const bool marked = player.Sees(path + "/dauber");
    if (response.Frames < 0 && (marked || player.Sees(path + "/effect"))) {
      response.Frames = frames;
      response.Time = SteadyClock::now() - tapped;
    }
    if (response.Marked < 0 && marked) response.Marked = frames;
  });
  player.Release(at);
  std::ignore = StepUntil([&] { return response.Marked >= 0; }, 1s, FrameLength);
  QObject::disconnect(watch);
  return response;
}

void Road::LeaveTheResults(RoundReport& report) const {
  WaitForState(AppState::ResultScreen, 60s);
  player.WaitFor("resultsScreen", 20s);
  const auto& paid = Get<Plumtide::Game::Results::IResultService>().Currencies();
  if (const auto coins = paid.find(CurrencyType::Coins); coins != paid.end()) report.CoinsWon = coins->second;

  // Skips through the sections to the catalog, and waits until the winnings have flown home.
  Require(StepUntil(
              [&] {
                DismissPopUps();
                if (player.Sees("playAgain")) return true;
                if (player.Sees("skip")) player.Tap("skip");
                return false;
              },
              90s, 500ms),
          "The results never offered to play again");
  // The energy offer may come over the results meanwhile, and holds the top bar until it is taken or closed.
  const auto& topBar = Get<TopBarComponentPresenter>();
  Require(StepUntil(
              [&] {
                DismissPopUps();
                return !topBar.IsAnimating() && !topBar.IsManual();
              },
              30s),
          "The top bar never came to rest");
  // An offer comes over the results a moment after they are shown: they are looked at until nothing has come for a
  // while.
  const std::string_view home = player.Sees("exit") ? "exit" : "delivery";
  for (int quiet = 0, looked = 0; quiet < 4 && looked < 40; ++looked) {
    StepFor(500ms);
    const bool covered = !player.CanTap(home);
    DismissPopUps();
    quiet = covered ? 0 : quiet + 1;
  }
  TapPast(home, 20s);
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitUntilGone("sceneCover", 40s);
  // A level gained in the round greets the player at home, and the story or onboarding that it brings hides the hub
  // until it has been played through: home is where the play button has taken taps for a while.
  int quiet = 0;
  Require(StepUntil(
              [&] {
                DismissPopUps();
                quiet = player.CanTap("clubhouseHud/play") ? quiet + 1 : 0;
                return quiet >= 6;
              },
              120s, 500ms),
          "The hub's play button did not take taps");
}

Holdings Road::Held() const {
  const auto& topBar = Get<TopBarComponentPresenter>();
  // A level gained in the round holds the top bar until its window, and those that follow it, are closed.
  Require(StepUntil(
              [&] {
                DismissPopUps();
                return !topBar.IsAnimating() && !topBar.IsManual();
              },
              30s),
          "The top bar never came to rest");
  const Holdings shown{.Coins = topBar.GetCurrencyCount(TopBarCurrencyType::Coins),
                       .Diamonds = topBar.GetCurrencyCount(TopBarCurrencyType::Diamonds)};
  auto& inventory = Get<Services::Inventory::IInventoryService>();
  const Holdings held{.Coins = inventory.GetCurrencyCount(CurrencyType::Coins),
                      .Diamonds = inventory.GetCurrencyCount(CurrencyType::Diamonds)};
  if (shown != held) {
    throw std::runtime_error(fmt::format("The top bar shows {} coins and {} diamonds of {} and {}", shown.Coins,
                                         shown.Diamonds, held.Coins, held.Diamonds));
  }
  return held;
}

}  // namespace Testing
