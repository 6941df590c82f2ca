/*
 * A slot that shows one reward, by a sprite where the settings have one for its currency and by
 * the currency view otherwise. SetConfig has to come before SetReward, which looks the sprite up
 * at once.
 */
#pragma once

#include "missions/service/domain/MissionData.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyComponentView.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

namespace Core = CV::Framework::Missions::Core;
namespace MissionsUI = CV::Framework::Missions::Core::UI;

/// One reward of a row.
class PTDMissionReward final : public Component {
 public:
  // Does not redraw a reward that is already shown. With null, each reward uses the currency view.
  void SetConfig(const MissionsUI::MissionsRewardSettings* settings) { _rewardSettings = settings; }
  void SetReward(Core::MissionRewardPtr reward);
  Ref<Node> ImageTransform() const;

  // Null while the slot is empty.
  Core::MissionRewardPtr CurrentMissionRewardData;

 private:
  Wired<Image> _rewardImage{this, "rewardImage"};
  Wired<Label> _rewardAmountTextField{this, "rewardAmountTextField"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _rewardCurrencyView{this,
                                                                                               "rewardCurrencyView"};
  // Not owned, so the settings must outlive their use here.
  const MissionsUI::MissionsRewardSettings* _rewardSettings = nullptr;
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
