#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/host/Stage.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"
#include "support/ingame/InGame.h"
#include "support/server/TestServer.h"
#include "support/stage/Headless.h"
#include "support/stage/Player.h"

namespace Testing {

/// The whole game on a new device, the local server, and a player in front of the window. What does not happen in
/// time throws, which ends the test.
class Journey : public testing::Test, public InGame {
 protected:
  using Overrides = std::function<void(Container&)>;

  ~Journey() override;

  /// Starts the game. What `overrides` binds takes the place of the game's own services.
  void Launch(const Overrides& overrides = {});
  /// Starts the game, and waits until the player is in the clubhouse and may ask for another scene.
  void Arrive(const Overrides& overrides = {});
  /// Arrives, and closes the game's announcement that a new device is shown soon after: the map is the player's.
  void ArriveAtTheMap(const Overrides& overrides = {});
  /// Closes the game's announcement ("What's new") if it shows within `within`, once the toast of an item in reach
  /// that may lie over its close button has gone. Gives whether it closed it; false also when a window that came over
  /// it put it away first. A story that expects it asserts on that.
  bool CloseTheAnnouncement(Seconds within = 6s) const;
  /// From the hub's play button into the lobby, and waits while it settles.
  void EnterTheLobby();
  /// From the hub's play button through the lobby, with that many cards of its first pack bought, into a round that
  /// the bots play to its end, and on to the results.
  void PlayARoundToItsResults(int cards = 1);
  /// In the clubhouse: the player turns into one of two days who reaches level 2, takes the level's gift, for which the
  /// game fetches the promotions again, and is then left with `energy`.
  void BecomeAPlayerOfTwoDaysAtLevelTwoWith(std::int64_t energy);
  /// Ends the game. The device keeps its data for the next launch.
  void Quit();

  /// The server leaves the lobby's modes out of its next answer, so that the next way into the lobby fails; the game
  /// is to log that, and that they never came.
  void WithholdTheLobbysModes();
  /// The game says in a toast that the lobby did not come, once, and logs why once; `shot` pictures the toast.
  void ExpectToHearOnceThatTheLobbyDidNotCome(std::string_view shot);

  /// For a journey that plays at random: the number in PLUMTIDE_SEED, which plays a failure again; else, where
  /// PLUMTIDE_FRESH_SEEDS names a file, a new one, which is added to the file with the test's name; else one of the
  /// test's own, the same on every run. Where the seed also decides which of `kinds` plays, the last two are of the
  /// `kind` that the test plays.
  static std::uint32_t Seed(std::uint32_t kinds = 1, std::uint32_t kind = 0);

  /// The shapes that the dots below `path` light, one after another, while the game runs for `span`: each as "5 dots
  /// in 1 columns and 5 rows", by where the lit dots stand on the screen.
  std::set<std::string> ShapesLitBelow(std::string_view path, Seconds span) const;

  /// Takes the gift of the level-up once its window has come, and waits until the window has gone.
  void ClaimTheLevelUp();
  /// The dialog's text, once it has come.
  std::string Dialog();
  /// Taps the dialog's button ("first", "second"), and waits while it goes.
  void Answer(std::string_view button);
  /// When unlinking asks "Unlink?": confirms it and its "Are you sure?", and gives the address and the password that
  /// the account is to sign in with from then on.
  void ConfirmTheUnlinkingWith(std::string_view password);

  /// From wherever the player is, signs out and waits for the first screen of the login scene.
  void SignOut();
  /// On the login's first screen: opens the sign-in, and signs in with the name or address and the password.
  void SignInWith(std::string_view login, std::string_view password);
  /// In the open sign-in: types the name or address and the password, and sends them.
  void SendTheSignIn(std::string_view login, std::string_view password);

  /// Drags the map, as a player would, until the item is near the middle of the screen or the map's edge is reached.
  void LookAt(std::string_view path) const;
  /// Taps the add button of the top bar's counter in that slot ("slot2"); each slot has two counters, of which one
  /// shows.
  void TapTopBarAdd(std::string_view slot) const;
  /// Closes the window of what a purchase brought; it takes a moment to go.
  void CloseTheShopRewards() const;

  /// After a box is unboxed: asks build mode to show the new items, and takes each with Done until the menu closes.
  void WalkThroughDeliveredItems() const;

  /// A secret of the player is neither in the log nor in any file of the device, where the server's folder is not.
  static void ExpectUnreadable(const std::string& secret);

  /// The link of the newest mail that the server has kept, as a mail program shows it.
  static std::string LinkOfLastMail();
  /// Follows it, as a browser would, and gives the answer's status.
  static int Follow(const std::string& link);

  template <class T>
  static void Send(const T& signal = {}) {
    Get<CV::Framework::Core::Signals::ISignalSender>().Send(signal);
  }

  /// Off, the window is drawn only for a screenshot, which makes the steps cheap.
  bool drawsFrames = false;
  /// The window's size at launch.
  int windowWidth = 1280;
  int windowHeight = 720;
  DataFolder data;
  Headless headless;
  TestServer server;
  Player player;

 private:
  std::optional<Stage> _stage;
  /// The server's, which stay the same when it is started again.
  const std::string _webUrl = server->WebUrl();
  const std::string _socketTemplate = server->SocketTemplate();
};

}  // namespace Testing
