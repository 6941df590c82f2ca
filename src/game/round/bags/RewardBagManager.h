#pragma once

#include <map>
#include <memory>

#include "game/round/bags/IRewardBagManager.h"
#include "game/round/bags/RewardBagView.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/widgets/Image.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Services::Game {
class IGameServiceModel;
}

namespace Plumtide::Scenes::Game {

class IGameUIFactory;

/// The row of reward bags, and the badge of the round's multiplier. Bags appear with their first reward, from the
/// manager's origin leftwards.
class RewardBagManager final : public Component, public IRewardBagManager, public IInitializable {
 public:
  DESCRIBE_BASES(RewardBagManager, IRewardBagManager)

  /// Once, when the round's screen injects it; later calls do nothing.
  void Initialize() override;
  Ref<Node> MultiplierTransform() const override { return &_multiplierImage->GetNode(); }
  void AddReward(std::int64_t rewardId, float amount) override;
  void ActivateRewardBag(std::int64_t rewardId) override;
  Vector2 GetBagPositionForCollectibleId(std::int64_t rewardId) const override;
  void ApplyNewRewardMultiplier(int multiplier) override;

 private:
  void OnInjected() override { Initialize(); }
  void Awake() override;
  void OnDestroy() override;
  /// The bag of that id, or else the one of id 0. Logs the message when there is neither.
  Ref<RewardBagView> FindBag(std::int64_t rewardId, std::string_view message) const;
  void PlayRewardSound(std::int64_t rewardId);
  Task<> LoadMultiplierSprite(int multiplier);
  void Update();

  Wired<float> _elementWidth{this, "elementWidth"};
  Wired<float> _initialElementDistance{this, "initialElementDistance"};
  Wired<float> _elementHalfHeight{this, "elementHalfHeight"};
  Wired<Node> _doubleRewardContainer{this, "doubleRewardContainer"};
  Wired<Image> _multiplierImage{this, "multiplierImage"};
  Wired<FontMaterial> _multiplierFontMaterial{this, "multiplierFontMaterial"};
  Wired<Node> _multiplierIconContainer{this, "multiplierIconContainer"};
  Wired<Node> _multiplierSpinner{this, "multiplierSpinner"};
  Wired<Seconds> _scaleMultiplierDuration{this, "scaleMultiplierDuration", 1500ms};
  WiredList<RewardBagView> _orderedSupplyBags{this, "orderedSupplyBags"};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<IGameUIFactory> _gameUIFactory;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;

  std::map<std::int64_t, std::shared_ptr<RewardBagModel>> _rewardBagModels;
  std::map<std::int64_t, Ref<RewardBagView>> _rewardBagViews;
  bool _isInitialized = false;
  bool _isMultiplierScaled = false;
  Seconds _scaleMultiplierBackTime{};
  Sequence _scaleMultiplierSequence;
};

}  // namespace Plumtide::Scenes::Game
