#pragma once

#include "profile/levelup/LevelUpInstaller.h"

namespace Plumtide::Scenes::Generic::LevelUp {

/// The game's level-up overlay in a scene that shows level-ups: its factory, the mapper of its controller and the
/// manager that opens it, over the framework's queue.
class PTDLevelUpInstaller final : public CV::Framework::LevelUpUI::LevelUpInstaller<PTDLevelUpInstaller> {
 private:
  void BindLevelUpFactory(Container& container) override;
  void BindLevelUpMapper(Container& container) override;
  void BindLevelUpManager(Container& container) override;
};

void RegisterLevelUpViews();

}  // namespace Plumtide::Scenes::Generic::LevelUp
