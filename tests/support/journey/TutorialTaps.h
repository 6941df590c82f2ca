#pragma once

// How a player gets through the tutorial's opening stages by taps, for the journeys that pass them.

#include <functional>
#include <string>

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

}  // namespace Testing
