#pragma once

#include "framework/config/localization/LocalizedText.h"
#include "game/round/IGameService.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Image.h"

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain {
struct GameModeData;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}

namespace Plumtide::Scenes::Game {

using PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

/// The banner at the start and at the end of a round. It is set up in the order of these methods.
class GameOverlayComponent final : public Component {
 public:
  static constexpr const char* Address = "CoreGameUI/GameField/GameRoundOverlay.prefab";

  void SetIsRoundStart(bool isRoundStart);
  /// The mode's colour and character and, at the start, what wins.
  void SetGameModeData(const GameModeData& gameModeData);
  void SetFinishReason(PlatformClient::Handlers::Sync::Game::Domain::FinishReason finishReason);
  /// It is gone after this time, or as soon as it can disappear. Only the first call counts.
  void SetShowTime(Seconds time);

  /// When it is destroyed, for whatever reason.
  Event<> AnimationEnded;

 private:
  void OnDestroy() override { AnimationEnded.Raise(); }

  void ShowWinCondition(const GameModeData& gameModeData);
  Task<> ShowPose(std::string path);
  Task<> DisappearWithin(Seconds time);

  Inject<Services::NPC::INpcFactory> _npcFactory;
  static constexpr std::string_view AnimDisappear = "disappear";
  WiredAnimator _animator{this, "animator", {.Triggers = {AnimDisappear}}};
  Wired<Image> _npcPoseImage{this, "npcPoseImage"};
  Wired<Label> _overlayTitle{this, "overlayTitle"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _subtitleText{this, "subtitleText"};
  WiredList<Node> _coloredGraphics{this, "coloredGraphics"};
  bool _isRoundStart = false;
  bool _hasShowTime = false;
};

}  // namespace Plumtide::Scenes::Game
