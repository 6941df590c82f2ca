#pragma once

#include <string_view>

#include "support/stage/Player.h"

namespace Testing {

/// Plays the tutorial's two rounds by taps, as a new player does once the game has loaded each one.
class TutorialRounds {
 public:
  /// Screenshots of the coached moments are taken when `shoots`.
  explicit TutorialRounds(const Player& player, bool shoots = false);

  /// Waits for the first round, and listens to Devade until the first ball comes.
  void StartTheFirstRound() const;
  /// Starts it, daubs each ball (the first only after its hint), and calls the double bingo once the hand
  /// points at the button.
  void PlayTheFirstRound() const;
  /// Waits for the second round, until its first ball comes.
  void StartTheSecondRound() const;
  /// Starts it, daubs as the balls come and calls each bingo as soon as it is there, once leaving a ball alone until
  /// its cell glows, until the round is over.
  void PlayTheSecondRound() const;

 private:
  void WaitForTheRound(int cards) const;
  void ListenToTheStory(std::string_view screenshot) const;
  void Daub(int card, int cell) const;
  void Shoot(std::string_view name) const;

  const Player& _player;
  bool _shoots;
};

}  // namespace Testing
