#pragma once

#include "framework/core/Namespaces.h"

namespace CV::Framework::LevelUpUI {

enum class LevelUpPopUpState { None, Showing };

class ILevelUpManager {
 public:
  virtual ~ILevelUpManager() = default;

  /// Whether the screen has room for the pop-up. Level-ups wait while it has not; an open pop-up stays open.
  virtual bool PopUpAvailable() const = 0;
  virtual void SetPopUpAvailable(bool available) = 0;
};

}  // namespace CV::Framework::LevelUpUI

namespace Plumtide::Scenes::Generic::LevelUp {

class IPTDLevelUpManager : public virtual CV::Framework::LevelUpUI::ILevelUpManager {
 public:
  virtual CV::Framework::LevelUpUI::LevelUpPopUpState State() const = 0;
};

}  // namespace Plumtide::Scenes::Generic::LevelUp
