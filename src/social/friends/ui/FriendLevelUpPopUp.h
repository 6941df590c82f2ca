#pragma once

// The pop-up of a townsperson's friendship that has risen by a level: the friend in a pose, the new level, its gift
// and the claim button that closes it.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/player/IProfileService.h"
#include "social/friends/domain/Friend.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Services::Friends {

using CV::Framework::Profile::LevelUpRewardData;
using Domain::NpcFriendPtr;

struct NpcLevelUpParameters final : IWindowParameters {
  NpcFriendPtr NpcFriend;
  int Level = 0;
  std::vector<LevelUpRewardData> RewardDataList;
  /// Filled when the picture has loaded.
  std::shared_ptr<const ReactiveProperty<Sprite>> NpcPose;
};

class FriendLevelUpPopUpModel final : public WindowSystem::Windows::WindowModel {
 public:
  void SetParameters(const WindowParameters& parameters) override;

  int Level = 0;
  NpcFriendPtr NpcFriend;
  std::vector<LevelUpRewardData> RewardDataList;
  std::shared_ptr<const ReactiveProperty<Sprite>> NpcPose;
};

class FriendLevelUpPopUpView final : public WindowSystem::Windows::WindowView<FriendLevelUpPopUpModel> {
 public:
  Event<>& ClaimButtonClicked() const { return _claimButton->Clicked; }

 private:
  void OnApplyModel(FriendLevelUpPopUpModel& model) override;
  void OnDestroyEvent() override { _modelSubscription.End(); }
  /// It comes up by itself over the results, where the player may still be tapping.
  bool HasTapGrace() const override { return true; }

  Wired<Label> _levelText{this, "levelText"};
  Wired<Label> _npcNameText{this, "npcNameText"};
  Wired<Image> _npcImage{this, "npcImage"};
  WiredList<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyViews{this, "currencyViews"};
  Wired<Button> _claimButton{this, "claimButton"};
  Inject<Inventory::IInventoryService> _inventoryService;
  Scope _modelSubscription{this};
};

class FriendLevelUpPopUpController final
    : public WindowSystem::Windows::WindowController<FriendLevelUpPopUpView, FriendLevelUpPopUpModel>,
      public Scenes::Generic::UI::TopBar::Attaching::ITopBarHider {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  std::int64_t NpcId() const { return Model && Model->NpcFriend ? Model->NpcFriend->Id() : 0; }

 private:
  void OnApplyView(FriendLevelUpPopUpView& view) override;
  void OnCloseView(FriendLevelUpPopUpView& /*view*/) override { _viewSubscription.End(); }

  Scope _viewSubscription{this};
};

}  // namespace Plumtide::Services::Friends
