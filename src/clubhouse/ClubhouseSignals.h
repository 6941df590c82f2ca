#pragma once

#include <cstdint>

#include "clubhouse/customization/domain/CustomizationPlayerDataDto.h"
#include "engine/core/SignalWithCallBack.h"
#include "framework/core/signals/Signal.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity {
class CatalogCollectionEntity;
}

namespace Plumtide::Scenes::Clubhouse::Signals {

/// Asks for the lobby of a game mode.
struct EnterToLobbySignal : Engine::SignalWithCallBack {
  DESCRIBE(EnterToLobbySignal, (SignalWithCallBack), (SelectedGameModeId))
  void Clear() { *this = {}; }

  /// Negative for no mode in particular.
  std::int64_t SelectedGameModeId = -1;
};

/// Asks for the clubhouse of a friend, with what the server has said of it.
struct VisitFriendClubhouseSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(VisitFriendClubhouseSignal, SignalWithCallBack)

  CV::Framework::Customization::CustomizationPlayerData CustomizationGroupPlayerDataDto;
  /// Game item ids by instance id.
  OrderedMap<std::int64_t, std::int64_t> PlayerItems;
};

// The deliveries and their unboxing.
struct DeliveryBoxClicked : Signal {
  DESCRIBE_BASES(DeliveryBoxClicked, Signal)
};
struct VaultClicked : Signal {
  DESCRIBE_BASES(VaultClicked, Signal)
};
struct RegularBoxFinishedOpening : Signal {
  DESCRIBE_BASES(RegularBoxFinishedOpening, Signal)
};
struct VaultFinishedOpening : Signal {
  DESCRIBE_BASES(VaultFinishedOpening, Signal)
};
struct ShowDeliveryTruckSignal : Signal {
  DESCRIBE_BASES(ShowDeliveryTruckSignal, Signal)
};
struct ShowVaultDeliverySignal : Signal {
  DESCRIBE_BASES(ShowVaultDeliverySignal, Signal)
};
struct ShowDeliveryItemsClicked : Signal {
  DESCRIBE_BASES(ShowDeliveryItemsClicked, Signal)
};
struct FinishedShowingNewItems : Signal {
  DESCRIBE_BASES(FinishedShowingNewItems, Signal)
};
/// A box or a vault could not be opened: whoever held back the clubhouse for its unboxing lets go.
struct DeliveryOpeningFailed : Signal {
  DESCRIBE_BASES(DeliveryOpeningFailed, Signal)
};

// The catalog and the town.
/// A catalog book has been opened.
struct ViewedCatalogCollectionsChanged : Signal {
  DESCRIBE_BASES(ViewedCatalogCollectionsChanged, Signal)
  void Clear() { ViewedCatalogEntity = nullptr; }

  std::shared_ptr<const Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity> ViewedCatalogEntity;
};
struct CatalogClosed : Signal {
  DESCRIBE_BASES(CatalogClosed, Signal)
};
struct GoToTownMapClicked : Signal {
  DESCRIBE_BASES(GoToTownMapClicked, Signal)
};

}  // namespace Plumtide::Scenes::Clubhouse::Signals
