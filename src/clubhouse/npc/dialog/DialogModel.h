#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/windows/WindowModel.h"
#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Npc {

/// The townsperson on one side of the window.
struct NpcDialogInfo {
  NpcDialogInfo(int heartAmount, std::string npcName) : HeartAmount(heartAmount), NpcName(std::move(npcName)) {}

  /// The level of the friendship; -1 without one.
  const int HeartAmount;
  const std::string NpcName;
  /// None until it has been loaded.
  ReactiveProperty<Sprite> NpcImage;
};

class DialogModel final : public WindowModel {
 public:
  /// Null while the side is not used.
  using Side = ReactiveProperty<std::shared_ptr<NpcDialogInfo>>;

  struct Speaker {
    int HeartAmount = -1;
    std::string NpcName;
    Task<Sprite> NpcImage;
  };

  /// One stage.
  struct Parameters {
    std::optional<Speaker> Left;
    std::optional<Speaker> Right;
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
  Task<> SetSide(Side* side, std::optional<Speaker> speaker);
};

}  // namespace Plumtide::Services::Npc
