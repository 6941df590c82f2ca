#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/signals/Signal.h"
#include "platform/scene/Scene.h"

namespace Plumtide::Engine::Core::SceneLoading::Signals {

/// The clubhouse has its sections and objects in place, and the connection is up.
struct ClubhouseLoadedSignal : Signal {
  DESCRIBE_BASES(ClubhouseLoadedSignal, Signal)
};

}  // namespace Plumtide::Engine::Core::SceneLoading::Signals

namespace Plumtide::Engine {

class IPTDSceneLoader;

/// Whose child a new scene's container is: the project's, the loader's own scene container's, or its parent's.
enum class ContainerMode { None, Child, Sibling };

/// Another load is in progress.
struct BusyException : std::runtime_error {
  BusyException() : std::runtime_error("BusyException") {}
};

/// The handle of one load. Its caller ends it with either FinishLoad or CancelLoad.
class PTDScene : public std::enable_shared_from_this<PTDScene> {
 public:
  PTDScene(IPTDSceneLoader& sceneLoader, Scene& content, SceneBindings bindings);

  Task<> FinishLoad(bool seamless = false, Callback<bool()> waitUntilPredicate = {}, CancellationToken token = {});
  Task<> CancelLoad();

  const std::string SceneName;
  const Ref<Scene> Content;
  const SceneBindings Bindings;

 private:
  Ref<IPTDSceneLoader> _sceneLoader;
};

/// Switches between the game's scenes, one load at a time. Unless it is `seamless`, an overlay covers the switch.
class IPTDSceneLoader {
 public:
  using Installer = Callback<void(Container&)>;

  virtual ~IPTDSceneLoader() = default;

  /// A scene is being made the active one, so that it is not clear yet where new nodes belong.
  virtual bool SceneLoading() const = 0;
  /// From the start of GetScene until FinishLoad or CancelLoad has ended.
  virtual bool LoadInProgress() const = 0;
  /// Of the scene that the latest finished load activated; empty before the first.
  virtual std::string CurrentSceneName() const = 0;

  /// Loads the scene up to its activation. The extra bindings come before and after the scene's own. Throws
  /// BusyException during another load; if the token is cancelled, undoes the load and throws that.
  virtual Task<std::shared_ptr<PTDScene>> GetScene(std::string sceneName, CancellationToken token = {},
                                                   bool seamless = false, Installer extraBindings = {},
                                                   ContainerMode containerMode = ContainerMode::None,
                                                   Installer extraBindingsLate = {}) = 0;
  /// Activates the scene, waits for the predicate if there is one, and unloads the scenes that were there before.
  /// If it throws, those are still loaded, and CancelLoad returns to them.
  virtual Task<> FinishLoad(std::shared_ptr<PTDScene> scene, bool seamless = false,
                            Callback<bool()> waitUntilPredicate = {}, CancellationToken token = {}) = 0;
  virtual Task<> CancelLoad(std::shared_ptr<PTDScene> scene) = 0;
};

/// For a switch with nothing to do between loading and activation.
Task<> InstantlyFinishLoad(Task<std::shared_ptr<PTDScene>> load, bool seamless = false,
                           Callback<bool()> waitUntilPredicate = {});

}  // namespace Plumtide::Engine
