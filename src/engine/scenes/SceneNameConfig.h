/*
 * Gives each scene's name by its role, so that callers do not spell the names themselves.
 */
#pragma once

#include <string>

#include "framework/core/ISceneNamesConfig.h"

namespace Plumtide::Engine {

// Adds the game's own scenes to those that the framework asks for by Splash, Preloading, Login and
// Game.
class IPTDSceneNamesConfig : public ISceneNamesConfig {
 public:
  DESCRIBE_BASES(IPTDSceneNamesConfig, ISceneNamesConfig)

  virtual std::string LobbySceneName() const = 0;
  virtual std::string ClubhouseSceneName() const = 0;
  virtual std::string ResultsSceneName() const = 0;
  virtual std::string IntroCinematicScene() const = 0;
  /// The bingo round, unlike `Game`, which is the clubhouse.
  virtual std::string GameSceneName() const = 0;
};

/// The game's scenes, as they are named under content/templates/Scenes.
class SceneNameConfig final : public IPTDSceneNamesConfig {
 public:
  DESCRIBE_BASES(SceneNameConfig, IPTDSceneNamesConfig)

  std::string Splash() const override { return "Splash"; }
  std::string Preloading() const override { return "Preloading"; }
  std::string Login() const override { return "Login"; }
  // Goes through the clubhouse's method, so that the two cannot drift apart: both give
  // "Clubhouse".
  std::string Game() const override { return ClubhouseSceneName(); }
  std::string LobbySceneName() const override { return "Lobby"; }
  std::string ClubhouseSceneName() const override { return "Clubhouse"; }
  std::string ResultsSceneName() const override { return "Results"; }
  std::string IntroCinematicScene() const override { return "IntroCinematic"; }
  // The only method here that returns "Game"; calling Game() instead would open the clubhouse.
  std::string GameSceneName() const override { return "Game"; }
};

}  // namespace Plumtide::Engine
