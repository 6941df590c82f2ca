#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/windows/WindowModel.h"
#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::NPC::UI::Dialogs {

using WindowSystem::Windows::WindowModel;
namespace Domain {

/// The townsperson on one side of the window.
struct NpcDialogInfo {
  NpcDialogInfo(int heartAmount, std::string npcName) : HeartAmount(heartAmount), NpcName(std::move(npcName)) {}

  /// The level of the friendship; -1 without one.
  const int HeartAmount;
  const std::string NpcName;
  /// None until it has been loaded.
  ReactiveProperty<Sprite> NpcImage;
};

}  // namespace Domain

class DialogModel final : public WindowModel {
 public:
  /// Null while the side is not used.
  using Side = ReactiveProperty<std::shared_ptr<Domain::NpcDialogInfo>>;

  /// Loads the portrait of a townsperson in a pose.
  using PortraitLoader = Callback<Task<Sprite>(int npcId, int pose)>;

  /// One stage. A side without an id is not used.
  struct Parameters {
    std::optional<int> NpcLeftId;
    int NpcLeftPose = 0;
    int HeartAmountLeft = -1;
    std::string NpcNameLeft;
    PortraitLoader NpcImageLeft;
    std::optional<int> NpcRightId;
    int NpcRightPose = 0;
    int HeartAmountRight = -1;
    std::string NpcNameRight;
    PortraitLoader NpcImageRight;
    bool IsRight = false;
  };

  using WindowModel::SetParameters;
  void SetParameters(const Parameters& parameters);

  Side NpcDialogInfoLeft;
  Side NpcDialogInfoRight;
  /// Who speaks.
  ReactiveProperty<bool> IsRight;
  ReactiveProperty<bool> IsContinueButtonActive;
  ReactiveProperty<bool> IsAnimatingText;
  ReactiveProperty<bool> IsVisible;

 private:
  Task<> SetSide(Side* side, std::optional<int> npcId, int pose, int heartAmount, std::string npcName,
                 PortraitLoader npcImage);
};

}  // namespace Plumtide::Services::NPC::UI::Dialogs
