#pragma once

// How a player gets through the tutorial's stages by taps, for the journeys that pass them and for the road.

#include <functional>
#include <string>
#include <string_view>

#include "support/stage/Player.h"

namespace Testing {

/// Double-taps the film away. The taps count in windows of half a second that follow one another, so of three taps
/// within 0.4 s two fall into one window; it stops as soon as `skipped` holds.
void SkipTheFilm(const Player& player, const std::function<bool()>& skipped);

/// Reads the story that is coming to its end, with a picture of its first line if `screenshot` is given.
void ReadStory(const Player& player, const std::string& screenshot = {});

/// Reads the stories that come within the wait, one after another.
void ReadStories(const Player& player, Seconds wait = 8s);

/// From the film to the end of the establishing scene's three stories.
void PassTheOpening(const Player& player);

/// On a scripted round's results: waits for Continue, reads Devade's word after the second round, and taps it.
void ContinueFromTheResults(const Player& player);

/// From the first story of the section unlocking to Play: the lock, the build, the stories that follow.
void FixUpTheBingoHall(const Player& player);

/// Takes a picture of a moment of the tutorial's later stages, by what it shows; a caller that takes none gives one
/// that does nothing.
using Shooter = std::function<void(std::string_view what)>;

/// Taps through Devade's story in the window in front until that window has closed, with a picture `what` of it
/// first. The next stage's story may follow at once.
void HearTheStoryOut(const Player& player, const Shooter& shoot = {}, std::string_view what = {});

/// The card selection: the taught pack bought, the power-ups rolled and Play, until the simulated matchmaking's
/// countdown ends the stage.
void BuyTheTaughtCards(const Player& player, const Shooter& shoot = {});

/// From the start of the catalog's stage to its open book, by the vault and Devade's two stories. Gives the path of
/// the book's place that shows the table set.
std::string OpenTheBookAtTheTableSet(const Player& player, const Shooter& shoot = {});
/// Buys the table set at that place, and takes the delivered box until the set stands in the hall.
void BuyTheTableSet(const Player& player, const std::string& place, const Shooter& shoot = {});
/// From the opened box to the end of the stage.
void TakeTheDeliveredTableSet(const Player& player, const Shooter& shoot = {});

/// The missions' stage: the window opened by its button and the finished mission's collect button, at `collect`, or
/// where that is empty the first one on screen.
void CollectTheFinishedMission(const Player& player, const std::string& collect = {}, const Shooter& shoot = {});

/// The name selection: the welcome letter signed with the name, until the letter has gone.
void SignTheWelcomeLetter(const Player& player, const std::string& name, const Shooter& shoot = {});

}  // namespace Testing
