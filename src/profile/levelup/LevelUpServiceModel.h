#pragma once

#include <memory>

#include "framework/core/windows/WindowModel.h"
#include "platform/reactive/ReactiveCollection.h"
#include "profile/player/IProfileService.h"

namespace CV::Framework::LevelUpUI {

/// A level-up as its pop-up takes it.
struct LevelUpWindowParameters final : IWindowParameters, Profile::LevelUpParameters {
  explicit LevelUpWindowParameters(const LevelUpParameters& levelUp) : LevelUpParameters(levelUp) {}
};

using QueuedLevelUp = std::shared_ptr<LevelUpWindowParameters>;

/// The level-ups that have not been shown yet, oldest first: the manager queues them, the pop-up takes them.
class ILevelUpServiceModel {
 public:
  virtual ~ILevelUpServiceModel() = default;
  virtual ReactiveCollection<QueuedLevelUp>& LevelUpParametersList() = 0;
};

class LevelUpServiceModel final : public ILevelUpServiceModel {
 public:
  DESCRIBE_BASES(LevelUpServiceModel, ILevelUpServiceModel)
  ReactiveCollection<QueuedLevelUp>& LevelUpParametersList() override { return _levelUpParametersList; }

 private:
  ReactiveCollection<QueuedLevelUp> _levelUpParametersList;
};

}  // namespace CV::Framework::LevelUpUI
