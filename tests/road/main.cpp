// plumtide-road: plays the game as a new player would, by taps and in real time, against a server that runs on its
// own: from the splash and the guest's sign-in to the hub, then through the lobby into a round, which it plays to the
// end, and through the results back home. A second start with --expect finds the same player holding the same.
// --tutorial plays a new player's tutorial first, and --around spends the time between two rounds in the hub: each of
// its windows opened and closed, and a trip to the town and back. After each step the resident memory is printed.
// Short of energy, it pays for its cards as a player would: with coins, with the offer of energy, or after a wait.

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "bootstrap/Play.h"
#include "platform/core/FrameLoop.h"
#include "platform/host/Application.h"
#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialTaps.h"
#include "support/road/RealTime.h"
#include "support/road/Road.h"

namespace Testing {
namespace {

constexpr std::string_view Usage = R"(Usage: plumtide-road [ROAD OPTION]... [GAME OPTION]...
Plays the game by taps in real time against a running server, and ends with 0 when every step worked.

  --rounds N       play N rounds (default: 1)
  --keep FILE      after the last round, write the player and what the player holds to FILE
  --expect FILE    only start, and check that the player and what the player holds are those in FILE
  --tutorial       first play the tutorial, as a new player whom the server leads through it
  --around         after each round, open and close each window of the hub and travel to the town and back

The game's options (see plumtide --help) name the server and the data folder.
)";

struct RoadOptions {
  int Rounds = 1;
  std::optional<Path> Keep;
  std::optional<Path> Expect;
  bool Tutorial = false;
  bool Around = false;
};

RoadOptions road;

struct Record {
  int User = 0;
  Holdings Held;

  std::string Text() const { return fmt::format("user {}\ncoins {}\ndiamonds {}\n", User, Held.Coins, Held.Diamonds); }
};

void ReportTaps(const std::vector<TapResponse>& taps) {
  if (taps.empty()) return Say("no cell was daubed");
  std::vector<double> milliseconds;
  std::vector<int> frames;
  std::vector<int> marked;
  for (const TapResponse& tap : taps) {
    if (tap.Frames >= 0) {
      milliseconds.push_back(tap.Time / 1ms);
      frames.push_back(tap.Frames);
    }
    if (tap.Marked >= 0) marked.push_back(tap.Marked);
  }
  const auto at = [](auto values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
  };
  Say(
      fmt::format("taps {}: the card answered {} of them, in the next frame {}, after at most {} frames; in "
                  "{:.1f} ms at the median and {:.1f} ms at the 99th percentile",
                  taps.size(), frames.size(), std::ranges::count(frames, 1), at(frames, 1.0), at(milliseconds, 0.5),
                  at(milliseconds, 0.99)));
  Say(fmt::format("the mark followed the server's verdict after {} frames at the median and {} at most, for {} taps",
                  at(marked, 0.5), at(marked, 1.0), marked.size()));
}

using SteadyClock = std::chrono::steady_clock;

/// The minutes since the road began.
double Minutes(SteadyClock::time_point began) {
  return std::chrono::duration<double>(SteadyClock::now() - began).count() / 60;
}

/// The resident memory and the data within it, once the hub has stood still for a while: what a window or a scene
/// let go of goes back a few frames after it has gone.
std::string SettledMemory() {
  StepFor(5s);
  return fmt::format("{:.1f} MB (data {:.1f})", ResidentMegabytes(), DataMegabytes());
}

/// The whole tutorial by taps, from its film to the welcome letter, and on to the hub.
void PlayTheTutorial(const Road& road) {
  const Player& player = road.player;
  const TutorialRounds rounds(player);
  player.WaitFor("splash", 90s);
  PassTheOpening(player);
  rounds.PlayTheFirstRound();
  ContinueFromTheResults(player);
  FixUpTheBingoHall(player);
  BuyTheTaughtCards(player);
  rounds.PlayTheSecondRound();
  ContinueFromTheResults(player);
  BuyTheTableSet(player, OpenTheBookAtTheTableSet(player));
  CollectTheFinishedMission(player);
  SignTheWelcomeLetter(player, "Coral");
  // The hub loads once the letter has gone.
  Road::WaitForState(AppState::Clubhouse, 90s);
  Road::WaitUntilOnline();
  player.WaitUntilGone("sceneCover", 40s);
  player.WaitFor("clubhouseHud/play", 20s);
}

/// What comes up in the hub on its own (What's new, a promotion, a level gained and its story, a prize's walk) is
/// closed or read as a player would, until nothing has come for a while. What it cannot close stays, for the next tap
/// to tell of.
void CloseWhatComesUp(const Road& road) {
  for (int quiet = 0, waited = 0; quiet < 6 && waited < 40; ++waited) {
    StepFor(1s);
    const bool covered = !road.player.CanTap("clubhouseHud/play");
    road.DismissPopUps();
    quiet = covered ? 0 : quiet + 1;
  }
}

/// Opens the compass's list and travels to the place. A place that the camera already shows reads "You are here" and
/// takes no tap, as the Plaza does once the Market's onboarding has left the camera beside it, and the way home does
/// where a trip ends with a corner of the clubhouse in view: then the list is closed instead.
void TravelTo(const Player& player, std::string_view place) {
  player.Tap("compass/compassButton", 10s);
  player.WaitFor(place, 10s);
  StepFor(2s);
  if (player.CanTap(place)) {
    player.Tap(place);
  } else {
    player.PressBack();
  }
  StepFor(5s);
}

/// Each window of the hub opened by its button and closed by the back key, and a trip to the plaza and back.
void LookAround(const Road& road) {
  const Player& player = road.player;
  struct Window {
    std::string_view button;
    std::string_view shown;
  };
  for (const Window& window : {
           Window{"clubhouseHud/inventory", "inventoryPopUp"},
           Window{"clubhouseHud/friends", "friendList"},
           Window{"clubhouseHud/inbox", "inbox"},
           Window{"topBar/settings", "settingsPopUp"},
           Window{"topBar/level", "profileScreen"},
           Window{"clubhouseHud/catalog", "catalog/carousel"},
           Window{"clubhouseHud/missions", "missionsPopUp"},
       }) {
    CloseWhatComesUp(road);
    player.Tap(window.button, 20s);
    player.WaitFor(window.shown, 20s);
    StepFor(2s);
    player.PressBack();
    player.WaitFor("clubhouseHud/play", 10s);
  }
  CloseWhatComesUp(road);
  TravelTo(player, "compass/area200");
  TravelTo(player, "compass/area1");
}

void Drive() {
  FollowRealTime();
  const SteadyClock::time_point began = SteadyClock::now();
  const Road player{.TimesTaps = true};
  if (road.Tutorial) {
    PlayTheTutorial(player);
    CloseWhatComesUp(player);
    Say(fmt::format("in the hub after the tutorial, {:.1f} minutes in: {}", Minutes(began), SettledMemory()));
  } else {
    player.Arrive();
  }
  Record record{.User = player.UserId(), .Held = player.Held()};
  Say(fmt::format("in the hub as player {} with {} coins and {} diamonds, {:.0f} MB", record.User, record.Held.Coins,
                  record.Held.Diamonds, ResidentMegabytes()));
  player.player.Screenshot("road-hub");
  if (road.Expect) {
    const std::string expected = Files::Read(*road.Expect);
    if (record.Text() != expected) {
      throw std::runtime_error(fmt::format("The returning player found\n{}instead of\n{}", record.Text(), expected));
    }
    return Say("the returning player found what was won");
  }

  std::vector<TapResponse> taps;
  for (int round = 1; round <= road.Rounds; ++round) {
    const RoundReport report = player.PlayRound();
    // The memory that the last scene freed goes back a little after it has gone.
    StepFor(2s);
    taps.insert(taps.end(), report.Taps.begin(), report.Taps.end());
    record.Held = player.Held();
    Say(fmt::format("round {}: {} daubs, {} bingos called, {} coins won; back in the hub with {} coins, {:.1f} MB",
                    round, report.Taps.size(), report.BingosCalled, report.CoinsWon, record.Held.Coins,
                    ResidentMegabytes()));
    if (road.Around) {
      LookAround(player);
      Say(fmt::format("round {}: around the hub, {:.1f} minutes in: {}", round, Minutes(began), SettledMemory()));
    }
  }
  player.player.Screenshot("road-home");
  ReportTaps(taps);
  if (road.Keep) Files::Write(*road.Keep, record.Text());
  // As the main loop does when it ends.
  Platform::Application::Quitting().RaiseGuarded();
}

void Main(CommandLine& arguments) {
  Plumtide::Play(Plumtide::Options::Parse(arguments), Drive);
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) {
  using namespace Testing;
  // The road's own options come out; the rest are the game's.
  std::vector<char*> game{argv[0]};
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string_view option = argv[i];
      const bool takesValue = option == "--rounds" || option == "--keep" || option == "--expect";
      if (option == "--tutorial" || option == "--around") {
        (option == "--tutorial" ? road.Tutorial : road.Around) = true;
        continue;
      }
      if (!takesValue) {
        game.push_back(argv[i]);
        continue;
      }
      if (i + 1 == argc) throw OptionError(fmt::format("{} needs a value", option));
      const std::string_view value = argv[++i];
      if (option == "--rounds") {
        road.Rounds = TryParse<int>(value).value_or(0);
        if (road.Rounds < 1) throw OptionError(fmt::format("--rounds needs a number above 0, not \"{}\"", value));
      } else {
        (option == "--keep" ? road.Keep : road.Expect) = std::filesystem::absolute(value);
      }
    }
  } catch (const OptionError& error) {
    fmt::print(stderr, "plumtide-road: {}\n", error.what());
    return 2;
  }
  if (std::ranges::find(game, std::string_view("--help"), [](char* a) { return std::string_view(a); }) != game.end()) {
    fmt::print("{}", Usage);
    return 0;
  }
  return Platform::RunProgram("plumtide-road", static_cast<int>(game.size()), game.data(), Main);
}
