/*
 * Builds prefab addresses for the town's nodes and pop-ups, instantiates them and hands the views
 * to callbacks. The creation methods all go through one coroutine, and the game mode decides the
 * address where a prefab differs by mode. Card pack sprites take a path of their own, with a cache
 * in front of the loading.
 */
#include "clubhouse/townmap/TownMapUiFactory.h"

#include "clubhouse/townmap/nodes/TownMapNodes.h"
#include "clubhouse/townmap/popups/TownGameModePopUp.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "framework/core/logging/PTDLogType.h"
#include "game/modes/GameModeClientConfig.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowView;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

namespace Plumtide::Scenes::Clubhouse::Factory::Town {

using namespace Scenes::Clubhouse::UI::Town;

const std::map<int, std::string> TownMapUiFactory::_packIdToSpritePathMap{{1, "basic"}, {2, "deluxe"}, {3, "super"}};

namespace {

// A missing mode or client config gives an empty part, so the address falls back to the plain
// name: a path of "Foo" leads to "GameModeFooNode.prefab", none to "GameModeNode.prefab".
std::string TownNodePathOf(const GameModeData* mode) {
  return mode && mode->ClientConfig ? mode->ClientConfig->TownNodePath : std::string();
}

}  // namespace

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to a caller's temporaries would dangle after the first wait.
template <class TView, class TResult>
Task<> TownMapUiFactory::Create(std::string address, Ref<Node> parent, Callback<void(TResult)> callback) {
  const Ref<TView> view = co_await InstantiateObject<TView>(std::move(address), std::move(parent));
  // A null view is passed on too, since the map's view waits until the callback has run.
  if (callback) callback(TResult(view.Get()));
}

// Reads `CurrentPopUpGameModeData` at the moment of the call, so it must be set before the window
// is opened.
void TownMapUiFactory::CreateGameModePopUpPresenter(Ref<Node> parent, ViewCallback callback) {
  Create<TownGameModePopUpView, Ref<IWindowView>>(
      "MetaGameUI/Town/GameModePopups/TownGameMode" + TownNodePathOf(CurrentPopUpGameModeData.get()) + "PopUp.prefab",
      std::move(parent), std::move(callback));
}

void TownMapUiFactory::CreateTradePopUpPresenter(Ref<Node> parent, ViewCallback callback) {
  Create<TownTradePopUpView, Ref<IWindowView>>("MetaGameUI/Town/TradePopups/TownTradePopUp.prefab", std::move(parent),
                                               std::move(callback));
}

void TownMapUiFactory::CreateGameModeNode(std::shared_ptr<const GameModeData> gameMode, Ref<Node> parent,
                                          Callback<void(Ref<TownMapGameNodeView>)> callback) {
  Create<TownMapGameNodeView, Ref<TownMapGameNodeView>>(
      "MetaGame/Town/Nodes/GameMode" + TownNodePathOf(gameMode.get()) + "Node.prefab", std::move(parent),
      std::move(callback));
}

void TownMapUiFactory::CreateTradeNode(Ref<Node> parent, Callback<void(Ref<TownMapTradeNodeView>)> callback) {
  Create<TownMapTradeNodeView, Ref<TownMapTradeNodeView>>("MetaGame/Town/Nodes/TradeNode.prefab", std::move(parent),
                                                          std::move(callback));
}

// Pack 2 loads "CardPackImages/cardpack_deluxe.png" the first time and comes from the cache
// afterwards. On a cache hit or an unknown id the callback runs before this method returns,
// otherwise after loading, so callers must cope with both.
void TownMapUiFactory::LoadCardPackSprite(int packId, Callback<void(Sprite)> callback) {
  if (const auto stored = _packIdToSpriteMap.find(packId); stored != _packIdToSpriteMap.end()) {
    if (callback) callback(stored->second);
    return;
  }
  const auto path = _packIdToSpritePathMap.find(packId);
  if (path == _packIdToSpritePathMap.end()) {
    CVLog::LogError(PTDLogType::Factory, "No sprite path defined for card pack ID {0} in {1}", packId,
                    "TownMapUiFactory");
    if (callback) callback(Sprite());
    return;
  }
  LoadCardPack(packId, "CardPackImages/cardpack_" + path->second + ".png", std::move(callback));
}

Task<> TownMapUiFactory::LoadCardPack(int packId, std::string path, Callback<void(Sprite)> callback) {
  const Sprite sprite = co_await LoadSprite(std::move(path));
  // Stored before the callback, so that a request made from within it already finds the sprite.
  _packIdToSpriteMap[packId] = sprite;
  if (callback) callback(sprite);
}

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Town
