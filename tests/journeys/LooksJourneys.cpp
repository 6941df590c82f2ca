// Every built screen, reached by taps, in each window shape and language that the game holds. A screenshot of each
// lands in build/screenshots/looks-<width>x<height>_<language>-<screen>.png to be looked at. Any error or QML warning
// that a screen logs on the way fails the journey.
//
// By default it plays full HD in English and 4:3 in German; PLUMTIDE_LOOKS=all plays every shape in both languages.

#include <cstdlib>
#include <string_view>

#include "framework/config/localization/LocalizationManager.h"
#include "platform/host/Screen.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;

struct Shape {
  int Width;
  int Height;
  std::string_view Language;
  /// Played also when not every shape is asked for.
  bool Always = false;
};

std::string NameOf(const Shape& shape) { return fmt::format("{}x{}_{}", shape.Width, shape.Height, shape.Language); }
void PrintTo(const Shape& shape, std::ostream* out) { *out << NameOf(shape); }

class Looks : public Journey, public testing::WithParamInterface<Shape> {
 protected:
  /// A player of level 9 and of two days, with what the shop, the catalog and the missions need, in a window of the
  /// shape and speaking the language.
  void ArriveAsAVeteran() {
    windowWidth = GetParam().Width;
    windowHeight = GetParam().Height;
    Arrive();
    server->Change(UserId(), [&](auto& account) {
      server->Get<Server::Wallet>().Give(account, {{"Diamonds", 100}, {"Coins", 5000}}, 2200);
      account.LastClaimedLevel = 9;
      account.CreatedAt -= 2 * 24 * 3600;
      server->Get<Server::Mailbox>().Send(account, {.Title = "Bingo night",
                                                    .Body = "Come to the clubhouse on Friday for a round with us all.",
                                                    .Bundle = Server::Products::GiftBundle(1)});
    });
    StepFrames(5);
    Quit();
    Arrive();
    CV::Framework::Localization::LocalizationManager::Instance()->ChangeLanguage(GetParam().Language);
    player.WaitFor("world");
    StepFor(1s);
  }

  void Shoot(std::string_view screen) const {
    player.Screenshot(fmt::format("looks-{}-{}", NameOf(GetParam()), screen));
  }

  /// Opens with a tap, waits for the window and its entrance, and shoots it.
  void Open(std::string_view button, std::string_view window, std::string_view screen) const {
    player.Tap(button, 20s);
    player.WaitFor(window);
    StepFor(1s);
    Shoot(screen);
  }

  /// What the hub brings of itself at the start: an offer, the game's news. Each is shot and closed.
  void CloseWhatTheHubOpens() const {
    for (int shown = 0; shown < 4; ++shown) {
      if (!StepUntil([&] { return player.Sees("promotion") || player.Sees("gameAnnouncement"); }, 6s)) return;
      StepFor(1s);
      if (player.Sees("promotion")) {
        Shoot(fmt::format("promotion{}", ++_promotions));
        player.Tap("promotion/close");
        player.WaitUntilGone("promotion");
      } else {
        player.WaitUntilGone("itemProgressToast", 10s);
        Shoot("announcement");
        player.Tap("gameAnnouncement/close");
        player.WaitUntilGone("gameAnnouncement");
      }
    }
  }

  void Close(std::string_view button, std::string_view window) const {
    player.Tap(button);
    player.WaitUntilGone(window);
    StepFor(500ms);
  }

 private:
  mutable int _promotions = 0;
};

TEST_P(Looks, EveryScreenHoldsItsShapeAndLanguage) {
  const char* asked = std::getenv("PLUMTIDE_LOOKS");
  if (!GetParam().Always && (asked == nullptr || std::string_view(asked) != "all")) {
    GTEST_SKIP() << "PLUMTIDE_LOOKS=all plays this shape";
  }
  ArriveAsAVeteran();
  CloseWhatTheHubOpens();
  player.WaitFor("clubhouseHud/play");
  Shoot("hub");

  // The town lies beyond the road, to the right of the clubhouse.
  const Vector2 middle = Screen::Size() / 2;
  for (int drag = 0; drag < 2; ++drag) {
    player.Drag(middle, middle - Vector2{600, 250}, 400ms);
    StepFor(1500ms);
  }
  Shoot("town");
  for (int drag = 0; drag < 2; ++drag) {
    player.Drag(middle, middle + Vector2{600, 250}, 400ms);
    StepFor(1500ms);
  }

  Open("topBar/level", "profileScreen", "profile");
  Close("profileScreen/close", "profileScreen");

  Open("topBar/settings", "settingsPopUp", "settings");
  Open("settingsPopUp/language", "languagePopUp", "language");
  Close("languagePopUp/close", "languagePopUp");
  Open("settingsPopUp/help", "helpPopUp/question", "help");
  player.Tap("helpPopUp/question/fold");
  StepFor(500ms);
  Shoot("help-answer");
  Close("helpPopUp/close", "helpPopUp");
  Close("settingsPopUp/close", "settingsPopUp");

  Open("clubhouseHud/missions", "missionsPopUp/missionList", "missions");
  Close("missionsPopUp/close", "missionsPopUp");

  Open("clubhouseHud/inbox", "inbox", "inbox");
  Close("inbox/close", "inbox/claimAll");

  Open("clubhouseHud/friends", "friendList", "friends");
  for (const std::string_view tab : {"townsfolk", "requests", "invites"}) {
    player.Tap(fmt::format("friendList/{}Tab", tab));
    StepFor(1s);
    Shoot(fmt::format("friends-{}", tab));
  }
  Close("friendList/close", "friendList");

  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_201");
  // The shop brings an offer of its own.
  CloseWhatTheHubOpens();
  Shoot("shop");
  player.Tap("shop/close");
  // Closing the shop may bring its parting offer.
  CloseWhatTheHubOpens();
  player.WaitUntilGone("shop");

  Open("clubhouseHud/catalog", "catalog/carousel", "catalog");
  player.Tap("catalog/open");
  StepFor(1500ms);
  Shoot("catalog-book");
  player.Tap("furnitureBook/page2/place1/buy");
  StepFor(500ms);
  Shoot("catalog-item");
  player.Tap("furnitureBook/page2/place1/confirm");
  StepFor(2s);
  player.Tap("furnitureBook/delivery");
  player.WaitUntilGone("catalog/carousel");
  player.WaitFor("deliveryTruckBody", 10s);
  StepFor(2s);
  Shoot("delivery");
  player.WaitFor("unboxing/unboxedItem", 20s);
  StepFor(2s);
  Shoot("unboxing");
  player.Tap("swapMenu/swapMenuShowItems", 30s);
  player.WaitFor("swapMenu/swapMenuConfirm", 10s);
  StepFor(1500ms);
  Shoot("swap-menu");
  // Done takes each item; the menu closes after the last.
  for (int item = 0; item < 10 && player.Sees("swapMenu"); ++item) {
    if (player.Sees("swapMenu/swapMenuConfirm")) player.Tap("swapMenu/swapMenuConfirm");
    StepFor(1500ms);
  }
  player.WaitUntilGone("swapMenu", 20s);
  StepFor(2s);

  Open("clubhouseHud/play", "lobby", "lobby");
  WaitForState(AppState::Lobby, 40s);
  StepFor(3s);
  Shoot("lobby");
  player.Tap("lobby/buy");
  StepFor(2s);
  Shoot("lobby-cards");
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  player.WaitUntilGone("roundOverlay", 20s);
  StepFor(10s);
  Shoot("round");
  // Nothing daubed: the others call their bingos, and the round ends.
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen", 30s);
  StepFor(3s);
  Shoot("results");
  StepFor(6s);
  Shoot("results-end");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Looks,
                         testing::Values(Shape{1920, 1080, "en", true}, Shape{1440, 1080, "de", true},
                                         Shape{1280, 720, "en"}, Shape{1280, 720, "de"}, Shape{1920, 1080, "de"},
                                         Shape{1440, 1080, "en"}, Shape{2520, 1080, "en"}, Shape{2520, 1080, "de"}),
                         [](const testing::TestParamInfo<Shape>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace Testing
