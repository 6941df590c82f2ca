/*
 * Declares the factory behind ITownMapUiFactory, which turns requests for town views and card pack
 * sprites into asynchronous loads and answers through callbacks.
 */
#pragma once

#include <map>

#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "engine/core/PtdFactory.h"

namespace Plumtide::Scenes::Clubhouse::Factory::Town {

class TownMapUiFactory final : public Engine::Core::PtdFactory, public ITownMapUiFactory {
 public:
  DESCRIBE_BASES(TownMapUiFactory, ITownMapUiFactory)

  void CreateGameModePopUpPresenter(Ref<Node> parent, ViewCallback callback) override;
  // With its empty body the callback is dropped, so nothing may wait for its answer.
  void CreateMissionPopUpPresenter(Ref<Node> /*parent*/, ViewCallback /*callback*/) override {}
  void CreateTradePopUpPresenter(Ref<Node> parent, ViewCallback callback) override;
  void CreateReportPopupPresenter(Ref<Node> /*parent*/, ViewCallback /*callback*/) override {}
  void CreateGameModeNode(std::shared_ptr<const PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData> gameMode,
                          Ref<Node> parent,
                          Callback<void(Ref<Scenes::Clubhouse::UI::Town::TownMapGameNodeView>)> callback) override;
  void CreateTradeNode(Ref<Node> parent,
                       Callback<void(Ref<Scenes::Clubhouse::UI::Town::TownMapTradeNodeView>)> callback) override;
  void LoadCardPackSprite(int packId, Callback<void(Sprite)> callback) override;

 private:
  // Defined in the .cpp file, so it can be instantiated only there. TResult is the type the
  // callback expects, which for pop-ups is the window interface and not the concrete view.
  template <class TView, class TResult>
  Task<> Create(std::string address, Ref<Node> parent, Callback<void(TResult)> callback);
  Task<> LoadCardPack(int packId, std::string path, Callback<void(Sprite)> callback);

  static const std::map<int, std::string> _packIdToSpritePathMap;
  // Filled by LoadCardPack and kept for the life of the factory.
  std::map<int, Sprite> _packIdToSpriteMap;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Town
