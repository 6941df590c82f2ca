#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scenes/PTDSceneLoader.h"

namespace Testing {

/// The game's loader, which loads the scenes that a journey plays and an empty scene in place of each other one.
class PlayedScenes : public Object, public Plumtide::Engine::IPTDSceneLoader {
 public:
  DESCRIBE_BASES(PlayedScenes, IPTDSceneLoader)

  explicit PlayedScenes(std::initializer_list<std::string_view> played) : _played(played.begin(), played.end()) {}

  bool SceneLoading() const override { return Loader->SceneLoading(); }
  bool LoadInProgress() const override { return Loader->LoadInProgress(); }
  std::string CurrentSceneName() const override { return Loader->CurrentSceneName(); }

  Task<std::shared_ptr<Plumtide::Engine::PTDScene>> GetScene(std::string name, CancellationToken token, bool seamless,
                                                             Installer early, Plumtide::Engine::ContainerMode mode,
                                                             Installer late) override {
    const auto noteShown = [=, this](Container& container) {
      Shown = name;
      late(container);
    };
    const bool isPlayed = std::ranges::find(_played, name) != _played.end();
    const std::string content = name == Broken ? "Missing" : isPlayed ? name : "Empty";
    return Loader->GetScene(content, token, seamless, early, mode, {this, noteShown});
  }
  Task<> FinishLoad(std::shared_ptr<Plumtide::Engine::PTDScene> scene, bool seamless, Callback<bool()> isReady,
                    CancellationToken token) override {
    return Loader->FinishLoad(scene, seamless, isReady, token);
  }
  Task<> CancelLoad(std::shared_ptr<Plumtide::Engine::PTDScene> scene) override { return Loader->CancelLoad(scene); }

  Inject<Plumtide::Engine::PTDSceneLoader> Loader;
  /// The scene that was installed last.
  std::string Shown;
  /// A scene whose content is missing, for as long as it is named here.
  std::string Broken;

 private:
  std::vector<std::string> _played;
};

}  // namespace Testing
