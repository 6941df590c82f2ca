#pragma once

#include <memory>

#include "framework/core/windows/IWindowView.h"
#include "game/modes/domain/GameModeData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"
#include "platform/scene/Node.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {
class TownMapGameNodeView;
class TownMapTradeNodeView;
}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Clubhouse::Factory::Town {

using PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

/// Makes the town's node views and the views of its pop-ups. Each creation hands its view, or none, to the callback.
class ITownMapUiFactory {
 public:
  using ViewCallback = Callback<void(Ref<WindowSystem::Windows::IWindowView>)>;

  virtual ~ITownMapUiFactory() = default;

  /// For the mode of `CurrentPopUpGameModeData`.
  virtual void CreateGameModePopUpPresenter(Ref<Node> parent, ViewCallback callback) = 0;
  /// Nothing shows a mission of the town: never calls back.
  virtual void CreateMissionPopUpPresenter(Ref<Node> parent, ViewCallback callback) = 0;
  virtual void CreateTradePopUpPresenter(Ref<Node> parent, ViewCallback callback) = 0;
  /// Nothing reports on the town: never calls back.
  virtual void CreateReportPopupPresenter(Ref<Node> parent, ViewCallback callback) = 0;
  virtual void CreateGameModeNode(std::shared_ptr<const GameModeData> gameMode, Ref<Node> parent,
                                  Callback<void(Ref<Scenes::Clubhouse::UI::Town::TownMapGameNodeView>)> callback) = 0;
  virtual void CreateTradeNode(Ref<Node> parent,
                               Callback<void(Ref<Scenes::Clubhouse::UI::Town::TownMapTradeNodeView>)> callback) = 0;
  /// None for a pack without a picture.
  virtual void LoadCardPackSprite(int packId, Callback<void(Sprite)> callback) = 0;

  /// The mode whose pop-up opens next; its node sets it.
  std::shared_ptr<const GameModeData> CurrentPopUpGameModeData;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Town
