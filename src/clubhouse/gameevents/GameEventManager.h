#pragma once

#include <map>
#include <string>

#include "clubhouse/sections/IClubHouseService.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "ui/events/GameEventSignal.h"

namespace Plumtide::Engine {
class IPTDSceneNamesConfig;
}

namespace Plumtide::Scenes::Generic::GameEvents {

/// The keys of the stories that events start.
struct GameEventsConfig {
  /// By section type.
  std::map<int, std::string> SectionUnlockEventMap;
  /// By the last segment of the item's asset name.
  std::map<std::string, std::string> ObtainClubItemEventMap;
  DESCRIBE(GameEventsConfig, (), (SectionUnlockEventMap, ObtainClubItemEventMap))
};

class IGameEventManager {
 public:
  virtual ~IGameEventManager() = default;

  // These return at once. In the clubhouse, the story waits its turn among the world's events.
  virtual void TriggerEvent(const Services::Clubhouse::SectionBought& event) = 0;
  virtual void TriggerEvent(const ItemObtainedEvent& event) = 0;
};

/// Plays a story when a section has been built or a new item placed.
class GameEventManager final : public Object, public IGameEventManager, public IInitializable {
 public:
  DESCRIBE_BASES(GameEventManager, IGameEventManager)

  static constexpr const char* GameEventsConfigPath = "Plumtide/GameEvents/GameEventConfig";
  static constexpr int SectionUnlockDialogDelayMilliseconds = 2000;

  void Initialize() override;
  void TriggerEvent(const Services::Clubhouse::SectionBought& event) override;
  void TriggerEvent(const ItemObtainedEvent& event) override;

 private:
  Task<> OnSectionBought(int sectionType);
  Task<> ShowDialog(std::string key);

  Inject<Engine::IPTDSceneNamesConfig> _sceneNameConfig;
  GameEventsConfig _gameEventsConfig;
};

/// Hands every game event on the signal bus to the manager.
class GameEventMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    Forward<Services::Clubhouse::SectionBought>();
    Forward<ItemObtainedEvent>();
  }

 private:
  template <class TEvent>
  void Forward() {
    _signalSubscriber->Subscribe(this, [this](const TEvent& event) { _gameEventManager->TriggerEvent(event); });
  }

  Inject<IGameEventManager> _gameEventManager;
  Inject<ISignalSubscriber> _signalSubscriber;
};

}  // namespace Plumtide::Scenes::Generic::GameEvents
