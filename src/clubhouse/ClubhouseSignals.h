#pragma once

#include <cstdint>

#include "clubhouse/customization/CustomizationPlayerDataDto.h"
#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Scenes::Clubhouse {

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

}  // namespace Plumtide::Scenes::Clubhouse
