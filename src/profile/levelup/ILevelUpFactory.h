#pragma once

#include "profile/levelup/LevelUpPopUp.h"

namespace CV::Framework::LevelUpUI {

/// Makes the level-up pop-up's view, which the mapper hands to the window registration.
class ILevelUpFactory {
 public:
  virtual ~ILevelUpFactory() = default;
  virtual Task<Ref<LevelUpPopUpView>> CreateLevelUpPopUp(Ref<Node> parent) = 0;
};

}  // namespace CV::Framework::LevelUpUI
