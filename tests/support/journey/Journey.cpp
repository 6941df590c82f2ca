/*
 * Drives the whole game against a local server much as a player would: it starts the project on a
 * hidden stage, then steps the game until a named node shows, taps it and waits again. Launch,
 * Arrive and ArriveAtTheMap build on each other, and the helpers for the lobby, the login and the
 * deliveries expect the game to be on the right screen already. Some steps reach past the screen,
 * by changing the account on the server, sending a signal or calling a service.
 */
#include "support/journey/Journey.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "bootstrap/GlobalInstaller.h"
#include "clubhouse/sections/domain/SectionConfigHelper.h"
#include "engine/connection/ProjectSignals.h"
#include "game/lobby/ILobbyService.h"
#include "net/connection/NetworkConfig.h"
#include "platform/host/Screen.h"
#include "platform/json/ConfigAsset.h"
#include "platform/network/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/text/Strings.h"
#include "server/accounts/Registration.h"
#include "server/core/Account.h"
#include "server/core/Faults.h"
#include "server/economy/Wallet.h"
#include "shop/promotions/PromotionRecords.h"
#include "support/LogWatch.h"

namespace Testing {

using namespace Plumtide;

// Quitting happens here because the server, the player and the data folder still exist: members
// are destroyed after this body. If a test has quit already, the stage is empty and resetting it
// does nothing.
Journey::~Journey() {
  Quit();
  ClearConfigOverrides();
}

void Journey::Launch(const Overrides& overrides) {
  // The addresses must be in place before StartProject, so that the game starts with the local
  // server's. They stay until the destructor clears them, and each launch sets them again.
  OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", _webUrl);
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", _socketTemplate);
  // In the game's order: the project starts before the window opens.
  // The clock is stepped, so what a screenshot shows must not depend on how quickly this machine paints.
  Stage& stage = _stage.emplace(StageOptions{.Width = windowWidth,
                                             .Height = windowHeight,
                                             .DrawsFrames = drawsFrames,
                                             .Shown = false,
                                             .SharpensAtOnce = true});
  // An empty function becomes a null callback, as calling an empty std::function would throw.
  StartProject(overrides ? Callback<void(Container&)>(&stage, overrides) : nullptr);
  stage.Show();
}

void Journey::Arrive(const Overrides& overrides) {
  Launch(overrides);
  WaitForState(AppState::Clubhouse);
  WaitUntilOnline();
  player.WaitUntilGone("sceneCover");
}

void Journey::ArriveAtTheMap(const Overrides& overrides) {
  Arrive(overrides);
  player.WaitFor("world");
  CloseTheAnnouncement();
  StepFor(1s);
}

void Journey::BecomeAPlayerOfTwoDaysAtLevelTwoWith(std::int64_t energy) {
  server->Change(UserId(), [&](auto& account) {
    server->Get<Server::Wallet>().Give(account, {}, 100);
    // 172800 seconds earlier, which is two days.
    account.CreatedAt -= 2 * 24 * 3600;
  });
  StepFrames(5);
  Send(Services::PersonalPromotions::SendUpdatePromotionsSignal{});
  ClaimTheLevelUp();
  CloseTheAnnouncement(8s);
  // The level's gift has filled it up again.
  server->Change(UserId(), [&](auto& account) {
    // Takes the difference: with a balance of 50 and an energy of 20 it takes 30 and leaves 20.
    // The wanted energy is thus meant to be no more than the balance.
    EXPECT_TRUE(
        server->Get<Server::Wallet>().Take(account, {{"Energy", Server::Wallet::Balance(account, "Energy") - energy}}));
  });
  StepFrames(5);
}

bool Journey::CloseTheAnnouncement(Seconds within) const {
  const auto shows = [&] { return player.Sees("gameAnnouncement"); };
  if (!StepUntil(shows, within)) return false;
  player.WaitUntilGone("itemProgressToast", 10s);
  // A window that comes over it, such as a story, puts it away until that one has closed. Else the tap below says
  // what is in the way, if anything still is.
  const bool reached = StepUntil([&] { return !shows() || player.CanTap("gameAnnouncement/close"); }, 5s);
  // The wait also ends when the announcement has gone, so this second look tells that apart from a
  // close button that is free.
  if (reached && !shows()) return false;
  player.Tap("gameAnnouncement/close");
  player.WaitUntilGone("gameAnnouncement");
  return true;
}

void Journey::EnterTheLobby() {
  player.Tap("clubhouseHud/play", 20s);
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(4s);
}

void Journey::PlayARoundToItsResults(int cards) {
  EnterTheLobby();
  auto& lobby = Get<Services::Lobby::ILobbyService>();
  // There must be a current mode with at least one pack, so this comes after the lobby has shown
  // and settled. The purchase goes to the service and not through a tap.
  lobby.BuyCards((*lobby.CurrentGameMode())->Data->CardPackData.front(), cards, {});
  if (!StepUntil([&] { return lobby.IsCardBought(); })) throw std::runtime_error("No card was bought");
  StepFor(4s);
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen");
}

std::uint32_t Journey::Seed(std::uint32_t kinds, std::uint32_t kind) {
  // This number is taken as it is, not moved to the asked kind, so that a failure plays again with
  // the very seed that was noted.
  if (const char* seed = std::getenv("PLUMTIDE_SEED")) return static_cast<std::uint32_t>(std::stoul(seed));
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test != nullptr ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "";
  // Rounds down to a multiple of kinds and adds kind: seed 23 with 5 kinds and kind 1 gives 20 + 1
  // = 21, and 21 % 5 is 1 again. Kind must be below kinds, and kinds above zero. With the
  // defaults, 1 and 0, the seed stays as it is.
  const auto ofTheKind = [&](std::uint32_t seed) { return seed / kinds * kinds + kind; };
  if (const char* log = std::getenv("PLUMTIDE_FRESH_SEEDS"); log != nullptr && *log != '\0') {
    const std::uint32_t seed = ofTheKind(std::random_device()());
    // Appended in one write, as the tests of a run may end side by side.
    Files::Append(log, fmt::format("{} PLUMTIDE_SEED={}\n", name, seed));
    return seed;
  }
  // The same game on every run, and another for each test: the name's hash (FNV-1a).
  std::uint32_t hash = 2166136261U;
  // The cast keeps a letter above 127 from turning negative where char is signed, which would give
  // another hash there. With no test running the name is empty, and the hash stays at its start
  // value.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return ofTheKind(hash);
}

std::set<std::string> Journey::ShapesLitBelow(std::string_view path, Seconds span) const {
  std::set<std::string> shapes;
  // Looks once every 250 ms, so a span of 1 s gives four looks. A shape that shows for less may be
  // missed, and one that comes back counts once, as the set holds no duplicates and no order in
  // time.
  for (Seconds passed{}; passed < span; passed += 250ms) {
    std::set<long> columns;
    std::set<long> rows;
    int lit = 0;
    for (const Ref<Node>& dot : player.Find(path)->Children()) {
      if (!dot->IsActiveSelf()) continue;
      ++lit;
      // Rounded to whole units, so that dots of one column whose centers differ by a tiny fraction
      // normally count as the same column.
      columns.insert(std::lround(dot->ScreenRect().Center().X));
      rows.insert(std::lround(dot->ScreenRect().Center().Y));
    }
    shapes.insert(fmt::format("{} dots in {} columns and {} rows", lit, columns.size(), rows.size()));
    StepFor(250ms);
  }
  return shapes;
}

void Journey::LookAt(std::string_view path) const {
  const Ref<Node> item = player.WaitFor(path);
  const Vector2 middle = Screen::Size() / 2;
  for (int drag = 0; drag < 12; ++drag) {
    const Vector2 before = item->ScreenPosition();
    const Vector2 away = before - middle;
    if (away.Length() < 60) return;
    // No drag is longer than 350: an item 900 away is brought nearer by 350, 350 and then 200, if
    // the map follows the pointer. Dragging from the middle by the opposite of the offset pulls
    // the item towards the middle. After twelve drags the method gives up without an error.
    const Vector2 step = away.Length() > 350 ? away.Normalized() * 350 : away;
    player.Drag(middle, middle - step, 400ms);
    StepFor(1500ms);
    // At the edge of the map.
    if (Distance(item->ScreenPosition(), before) < 5) return;
  }
}

void Journey::Quit() {
  _stage.reset();
  // A real game takes these with it when its process ends.
  Services::Clubhouse::SectionConfigHelper::ClearAll();
  StepFrames(2);
}

// The errors are announced before the answer is dropped, as the log watch fails a test for an
// error that it has not announced. The second text is the one that
// ExpectToHearOnceThatTheLobbyDidNotCome counts.
void Journey::WithholdTheLobbysModes() {
  ExpectError("was not loaded");
  ExpectError("the game modes did not come");
  server.Faults().Drop(Nio::PlumtideProtocol::S_GAME_MODES);
}

void Journey::ExpectToHearOnceThatTheLobbyDidNotCome(std::string_view shot) {
  player.WaitFor("errorToast", 10s);
  EXPECT_EQ(player.TextOf("errorToast"), "Something went wrong. Please try again.");
  StepFor(1s);
  player.Screenshot(shot);
  player.WaitUntilGone("errorToast", 10s);
  // Leaves time for a second toast to come, without which the check below would prove little.
  StepFor(3s);
  EXPECT_FALSE(player.Sees("errorToast")) << "said once";
  // Counts over the log so far and not just since this call, so a test can go through this failure
  // once.
  EXPECT_EQ(CountLogged("the game modes did not come"), 1);
}

void Journey::ClaimTheLevelUp() {
  player.WaitFor("levelUp", 10s);
  StepFor(1s);
  player.Tap("levelUp/claim");
  player.WaitUntilGone("levelUp", 10s);
}

std::string Journey::Dialog() {
  player.WaitFor("dialog");
  StepFor(400ms);
  return player.TextOf("dialog");
}

void Journey::Answer(std::string_view button) {
  player.Tap(std::string("dialog/") + std::string(button));
  StepFor(600ms);
}

void Journey::ConfirmTheUnlinkingWith(std::string_view password) {
  Answer("first");
  // Both dialogs are confirmed with their first button, so the text is checked in between to show
  // that the second one has come.
  EXPECT_THAT(Dialog(), testing::HasSubstr("Are you sure?"));
  Answer("first");
  player.WaitFor("updateEmailPassword");
  StepFor(500ms);
  player.Type("updateEmailPassword/email", "tideturner@plumtide.org");
  player.Type("updateEmailPassword/password", password);
  player.Type("updateEmailPassword/repeatPassword", password);
}

void Journey::SignOut() {
  Send<Scenes::Project::Signals::LogoutSignal>();
  WaitForState(AppState::Login, 40s);
  player.WaitFor("loginMain");
  StepFor(500ms);
}

void Journey::SignInWith(std::string_view login, std::string_view password) {
  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  SendTheSignIn(login, password);
}

void Journey::SendTheSignIn(std::string_view login, std::string_view password) {
  player.Type("loginCV/email", login);
  player.Type("loginCV/password", password);
  player.Tap("loginCV/signIn");
}

void Journey::TapTopBarAdd(std::string_view slot) const {
  for (const auto& button : player.TappableButtons()) {
    if (button->Name() != "add") continue;
    // Several counters have a button of the same name, so the slot is found by climbing from the
    // button through its parents. The first match is tapped and ends the search.
    for (Ref<Node> above = button->Parent(); above; above = above->Parent()) {
      if (above->Name() == slot) return player.TapAt(button->ScreenPosition());
    }
  }
  throw std::runtime_error("No add button in " + std::string(slot));
}

void Journey::ExpectUnreadable(const std::string& secret) {
  // An empty text is contained in every other, so the checks below would fail for no reason. The
  // assertion leaves this method, not the test that called it.
  ASSERT_FALSE(secret.empty());
  EXPECT_FALSE(WasLogged(secret)) << secret;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Data())) {
    const bool isServers = entry.path().parent_path() == Paths::Data() / "server";
    if (entry.is_regular_file() && !isServers) EXPECT_FALSE(Contains(Files::Read(entry), secret)) << entry;
  }
}

void Journey::CloseTheShopRewards() const {
  player.Tap("shopRewards/close");
  player.WaitUntilGone("shopRewards");
}

void Journey::WalkThroughDeliveredItems() const {
  player.Tap("swapMenu/swapMenuShowItems", 30s);
  constexpr int MostItems = 40;
  for (int item = 0; item < MostItems; ++item) {
    // Waits for either outcome: the next item can be confirmed, or the menu has closed, which is
    // the normal end. If neither comes in time, the walk has stalled.
    if (!StepUntil([&] { return player.Sees("swapMenu/swapMenuConfirm") || !player.Sees("swapMenu"); }, 10s)) {
      throw std::runtime_error("The walk through the delivered items stopped");
    }
    if (!player.Sees("swapMenu")) return;
    // The camera goes to the item's spot first, and an item with no spot flies into its box by itself.
    StepFor(1500ms);
    // Looks again after the pause, as the button may have gone by now; then the next turn simply
    // waits once more.
    if (player.Sees("swapMenu/swapMenuConfirm")) player.Tap("swapMenu/swapMenuConfirm");
  }
  throw std::runtime_error("The walk through the delivered items did not end");
}

std::string Journey::LinkOfLastMail() {
  const auto mails = Files::List(Paths::Data() / "server" / std::string(Server::Registration::FolderName));
  if (mails.empty()) return "";
  const std::string mail = Files::Read(mails.back());
  const std::size_t start = mail.find("https://");
  // The link runs to the end of its line. If no line break follows, the length is still larger
  // than what is left, and substr stops at the end of the mail.
  return start == std::string::npos ? "" : mail.substr(start, mail.find('\n', start) - start);
}

int Journey::Follow(const std::string& link) {
  Scope scope;
  const Task<HttpResponse> call = Http::Send(scope, HttpRequest{.Address = link});
  // The game is stepped while the request runs, rather than blocked on it, as the local server may
  // need those steps to answer. Without an answer in 20 s the test is marked as failed but goes
  // on, and gets 0 for the status.
  EXPECT_TRUE(StepUntil([&] { return call.IsCompleted(); }, 20s));
  return call.IsCompleted() ? call.Result().StatusCode : 0;
}

}  // namespace Testing
