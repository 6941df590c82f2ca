#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ingame/InGame.h"
#include "support/stage/Player.h"

namespace Testing {

/// What the player holds, as the top bar shows it.
struct Holdings {
  std::int64_t Coins = 0;
  std::int64_t Diamonds = 0;

  bool operator==(const Holdings&) const = default;
};

/// How quickly the card answered a tap on one of its cells, from the moment the finger lifted. Frames are those of
/// the game up to the first drawn frame that shows it: 1 is the next frame, the first that runs after the tap; -1 is
/// none within a second.
struct TapResponse {
  /// The first sign: the burst of the daub, or the mark.
  int Frames = 0;
  Seconds Time{};
  /// The mark on the cell, which waits for the server's verdict.
  int Marked = 0;
};

struct RoundReport {
  std::vector<TapResponse> Taps;
  int BingosCalled = 0;
  /// Coins that the results paid.
  std::int64_t CoinsWon = 0;
};

/// Prints a line of the road's story, as "road: ...".
void Say(std::string_view text);

/// The resident memory of this process, in megabytes.
double ResidentMegabytes();
/// The part of it that is the process's own data; the rest is mapped files, which the system shares with other
/// processes that map them and takes back when it runs short.
double DataMegabytes();
/// The items on the stage. They are counted as items, since a node is made for an item when code first asks for it
/// and lives as long as the item: asking each one for its node would make thousands of nodes that the game never asks
/// for, some 3,500 in the clubhouse with 7 MB in all, and they would stay for the rest of the scene.
std::int64_t ItemsOnTheStage();

/// The road that every player takes, by taps: from the start of the game to the hub, and from there through the
/// lobby into a round, which it plays to its end, and through the results back home. It keeps to the clock of
/// support/Frames.h, stepped or real. What does not happen in time throws.
class Road : public InGame {
 public:
  /// From the start of the game through the splash, the loading screen and the sign-in, until the hub takes taps.
  void Arrive(Seconds limit = 90s) const;
  RoundReport PlayRound() const;

  Holdings Held() const;
  /// Closes what comes up in the way, as a player would: the requests for a rating or an opinion, the offers, the
  /// levels gained, and the walk through what a prize brought home; reads the stories and follows the onboardings
  /// that a level brings. The offer of energy that comes to a player who has run low is taken instead, where the
  /// diamonds held pay for it.
  void DismissPopUps() const;
  /// In the lobby: buys the pack that it offers, as a player short of energy would: with coins once the lobby asks,
  /// and with neither enough, once energy has come back for it.
  void BuyTheCards() const;

  Player player;
  /// Times each daub from the tap to the frame that shows it. That needs a window that draws its frames.
  bool TimesTaps = false;

 private:
  /// Taps the item once the pop-ups in its way are gone.
  void TapPast(std::string_view path, Seconds limit) const;
  /// Buys the offer of energy if it is in front and the diamonds held pay for it. Whether it is to be kept open, as it
  /// takes no tap yet; one that the diamonds do not pay for is left to be closed.
  bool TakeTheEnergyOffer() const;
  void EnterRound() const;
  /// Waits in the lobby until the pack can be paid, as energy comes back.
  void WaitForTheMeans() const;
  void PlayTheCards(RoundReport& report) const;
  std::optional<TapResponse> Daub(int card, int cell) const;
  void LeaveTheResults(RoundReport& report) const;
};

}  // namespace Testing
