#pragma once

#include <cstdint>
#include <string>

#include "support/journey/Journey.h"
#include "support/journey/TutorialTaps.h"

namespace Plumtide::Server {
struct Account;
}

namespace Testing {

class TutorialRounds;

/// A journey through the tutorial, with the taps that its later stages ask for: the card selection, the catalog and
/// its delivery, the missions, and the name selection. Each `Play...` starts when the stage's first story comes, and
/// ends when the server has had its claim.
class TutorialJourney : public Journey {
 protected:
  /// Starts a new player's game at the stage, with what the stages before it paid and built.
  void StartAt(const std::string& stage);

  void PlayCardSelection();
  void PlayCatalog();
  void PlayMissions();
  void PlayNameSelection(const std::string& name);
  /// What the stage's script asks for by taps, from its start until it is claimed: the film skipped, the stories read,
  /// the scripted rounds played with `rounds`, the welcome letter signed with `name`.
  void TapThrough(const std::string& stage, const TutorialRounds& rounds, const std::string& name);

  /// From the start of the catalog's stage to its open book, by the vault and Devade's two stories. Gives the path of
  /// the book's place that shows the table set.
  std::string OpenTheCatalogsBook();
  /// From the opened box to the end of the stage.
  void TakeTheDeliveredTableSet();
  /// The table set stands on its spot in the bingo hall, for the server and on the screen.
  void ExpectTheTableSetInTheHall();
  /// Taps through Devade's story until its window has closed; the next stage's story may follow at once.
  void ListenToTheStory(const std::string& screenshot = "");
  /// The name of a later stage's screenshot, or none while the journey takes none.
  std::string Shot(std::string_view what) const;
  void Shoot(std::string_view what) const;
  /// Shoot, for the taps that take the pictures.
  Shooter Shooting() const;
  void ExpectClaimed(const std::string& stage);

  const Plumtide::Server::Account& Account() const;
  std::int64_t Held(const std::string& currency) const;

  /// False where a journey holds the game's claims back on their way: the stages then do not wait for the server to
  /// have them.
  bool claimsReachTheServer = true;
  /// How the screenshots of the later stages begin. Each journey that plays them names its own, so that no two save a
  /// picture under one name; without one they take none.
  std::string shots;
};

}  // namespace Testing
