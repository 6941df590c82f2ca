/*
 * Declares the whole chain of the level-up pop-up: parameters, model, view, controller, the
 * service that queues them, and the factory that loads the view. The service creates the
 * parameters, the model copies them field by field, and the view reads the model. The portrait
 * alone is shared rather than copied by value, so that a picture loaded late still reaches an open
 * window. Two scopes bound the listening, one ended as the view closes and one as it is destroyed.
 */
#pragma once

// The pop-ups of a townsperson's friendship that has risen by a level or more, one for each new level, and the claims
// of their gifts as they close.

#include <deque>

#include "engine/core/PtdFactory.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/player/IProfileService.h"
#include "social/friends/IFriendLevelUpService.h"
#include "social/friends/domain/Friend.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
}
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}

namespace Plumtide::Services::Friends {

class IFriendServiceModel;
using CV::Framework::Profile::LevelUpRewardData;
using Domain::NpcFriendPtr;

// Holds everything for a single new level, so a friend who rose by three levels has three of
// these.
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
  // The same property as in the parameters, const here because the service's loading task is what
  // writes to it.
  std::shared_ptr<const ReactiveProperty<Sprite>> NpcPose;
};

class FriendLevelUpPopUpView final : public WindowSystem::Windows::WindowView<FriendLevelUpPopUpModel> {
 public:
  Event<>& ClaimButtonClicked() const { return _claimButton->Clicked; }

 private:
  void OnApplyModel(FriendLevelUpPopUpModel& model) override;
  // Stops the portrait's subscription, so that a picture arriving late is not set on a destroyed
  // image.
  void OnDestroyEvent() override { _modelSubscription.End(); }

  Wired<Label> _levelText{this, "levelText"};
  Wired<Label> _npcNameText{this, "npcNameText"};
  Wired<Image> _npcImage{this, "npcImage"};
  // Reward slots laid out in the prefab; those beyond the gift's length are hidden.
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
  // Gives 0 when there is no model yet or the model has no friend.
  std::int64_t NpcId() const { return Model && Model->NpcFriend ? Model->NpcFriend->Id() : 0; }

 private:
  void OnApplyView(FriendLevelUpPopUpView& view) override;
  // Drops the claim button's handler with the view it belongs to.
  void OnCloseView(FriendLevelUpPopUpView& /*view*/) override { _viewSubscription.End(); }

  Scope _viewSubscription{this};
};

class FriendLevelUpService final : public Object, public IFriendLevelUpService {
 public:
  DESCRIBE_BASES(FriendLevelUpService, IFriendLevelUpService)

  Task<> ShowAvailableLevelUpPopUps() override;

 private:
  // Discards what is still queued and starts from the friends' current levels, so repeated calls
  // do not pile up duplicates.
  void RebuildQueue();
  std::vector<LevelUpRewardData> GiftOf(const Domain::FriendshipLevel& friendship, int level) const;
  void OpenPopUp(std::shared_ptr<NpcLevelUpParameters> parameters);
  // Static, and it owns a share of the property, so a load that finishes late needs neither the
  // service nor the pop-up to be alive.
  static Task<> LoadPose(std::shared_ptr<ReactiveProperty<Sprite>> pose, Task<Sprite> loading);

  Inject<IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::Network::Messages::IMessageNotifySender> _notifySender;
  Inject<NPC::INpcFactory> _npcFactory;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<IWindowManager> _windowManager;
  // Pop-ups still to come; the one on screen has already been taken out.
  std::deque<std::shared_ptr<NpcLevelUpParameters>> _queue;
  /// 1 while one of its pop-ups is open.
  int _popUpState = 0;
};

class IFriendFactory {
 public:
  virtual ~IFriendFactory() = default;

  // Gives a task, since the view is ready only once its template has been instantiated under the
  // parent.
  virtual Task<Ref<FriendLevelUpPopUpView>> CreateFriendLevelUpPopUp(Ref<Node> parent) = 0;
};

// Bound under its interface as well, through which the mapper reaches it.
class FriendFactory final : public Engine::Core::PtdFactory, public IFriendFactory {
 public:
  DESCRIBE_BASES(FriendFactory, PtdFactory, IFriendFactory)

  static constexpr const char* FriendLevelUpPopUp = "CommonUI/LevelUp/LevelUpFriendsOverlay.prefab";

  Task<Ref<FriendLevelUpPopUpView>> CreateFriendLevelUpPopUp(Ref<Node> parent) override {
    return InstantiateObject<FriendLevelUpPopUpView>(FriendLevelUpPopUp, parent);
  }
};

/// The friends' windows of a scene: the factory, the level-ups and their registration, all made at once.
struct FriendInstaller {
  // The service and mapper rely on other bindings, such as the window manager and shop model,
  // which the container has to provide.
  static void InstallBindings(Container& container);
};
void RegisterFriendLevelUpViews();

}  // namespace Plumtide::Services::Friends
