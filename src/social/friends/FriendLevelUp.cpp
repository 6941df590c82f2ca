/*
 * Shows one pop-up after another for friendship levels whose gifts are unclaimed, and reports each
 * claim when its pop-up closes. The service builds a queue of parameters from the NPC friends, and
 * opening a window passes one of them to the model, from which the view fills its texts, portrait
 * and reward slots. _popUpState links the two halves: OpenPopUp raises it, the close handler
 * lowers it, and the showing loop waits on it.
 */
#include "social/friends/FriendLevelUp.h"

#include "clubhouse/npc/INpcFactory.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "platform/tasks/Waits.h"
#include "protocol/common/LevelCommands.h"
#include "shop/catalog/IShopModel.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/messages/FriendshipBusMessages.h"
#include "ui/bag/IInventoryService.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using Plumtide::PlatformClient::Messages::Notify::Friends::FriendClaimLevelUpGiftNotify;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Friends::Domain::FriendshipLevel;
using Plumtide::Services::Friends::Domain::NpcFriend;

namespace Plumtide::Services::Friends {

void FriendLevelUpPopUpModel::SetParameters(const WindowParameters& parameters) {
  // Casting to a reference throws std::bad_cast when the window is opened with parameters of
  // another type.
  const auto& levelUp = dynamic_cast<const NpcLevelUpParameters&>(*parameters);
  NpcFriend = levelUp.NpcFriend;
  Level = levelUp.Level;
  RewardDataList = levelUp.RewardDataList;
  NpcPose = levelUp.NpcPose;
}

void FriendLevelUpPopUpView::OnApplyModel(FriendLevelUpPopUpModel& model) {
  if (model.NpcPose) {
    // The portrait may still be loading when the window opens, so it is set through a
    // subscription, and the empty value held until then is ignored.
    model.NpcPose->Subscribe(_modelSubscription, [this](const Sprite& pose) {
      if (pose) _npcImage->SetSprite(pose);
    });
  }
  _npcNameText->SetText(model.NpcFriend ? model.NpcFriend->DisplayName() : "");
  _levelText->SetText(std::to_string(model.Level));
  // The number of slots is set by the layout, not by the gift. With 4 slots and 2 rewards the last
  // two are switched off; with more rewards than slots, the surplus is not displayed.
  for (std::size_t i = 0; i < _currencyViews->size(); ++i) {
    const auto& slot = (*_currencyViews)[i];
    const bool used = i < model.RewardDataList.size();
    slot->GetNode().SetActive(used);
    if (!used) continue;
    const auto& reward = model.RewardDataList[i];
    slot->ApplyModel(
        CurrencyData{_inventoryService->GetCurrencyType(reward.Currency), static_cast<int>(reward.Amount)});
  }
}

void FriendLevelUpPopUpController::OnApplyView(FriendLevelUpPopUpView& view) {
  // The button merely closes the window. The claim is sent by the service's close handler, so
  // closing by other means claims as well.
  view.ClaimButtonClicked().Subscribe(_viewSubscription, [this] { Close(); });
}

// The service.

Task<> FriendLevelUpService::ShowAvailableLevelUpPopUps() {
  // A second call while a pop-up is open leaves at once, so the queue being shown is not rebuilt
  // underneath the first.
  if (_popUpState == 1) co_return;
  RebuildQueue();
  while (!_queue.empty()) {
    const auto next = _queue.front();
    _queue.pop_front();
    OpenPopUp(next);
    // OpenPopUp has already set the state to 1, so this holds the loop until that window has
    // closed.
    co_await WaitUntil([this] { return _popUpState != 1; });
  }
}

void FriendLevelUpService::RebuildQueue() {
  _queue.clear();
  for (const auto& [id, npc] : _friendServiceModel->Npc()) {
    const auto& friendship = npc->Friendship;
    if (!friendship || friendship->LastClaimedLevel >= friendship->Level) continue;
    // One entry for each unclaimed level, lowest first: a last claimed level of 3 and a level of 5
    // queue 4 and 5.
    for (int level = friendship->LastClaimedLevel + 1; level <= friendship->Level; ++level) {
      auto parameters = std::make_shared<NpcLevelUpParameters>();
      parameters->NpcFriend = npc;
      parameters->Level = level;
      parameters->RewardDataList = GiftOf(*friendship, level);
      auto pose = std::make_shared<ReactiveProperty<Sprite>>();
      // Not awaited, so the queue is ready at once and the portrait reaches the property later,
      // even after the pop-up has opened.
      LoadPose(pose, _npcFactory->GetNpcPose(npc->TypeId, 0));
      parameters->NpcPose = pose;
      _queue.push_back(std::move(parameters));
    }
  }
}

// Adds up the bundle's items by id, so an item listed with 10 and again with 5 becomes one reward
// of 15. The result is empty if the segment, the level, its settings or the bundle is missing.
std::vector<LevelUpRewardData> FriendLevelUpService::GiftOf(const FriendshipLevel& friendship, int level) const {
  OrderedMap<std::int64_t, std::int64_t> table;
  if (friendship.LpsSegment && friendship.LpsSegment->levels) {
    for (const auto& entry : *friendship.LpsSegment->levels) {
      if (entry.num != level) continue;
      if (entry.settings && !entry.settings->empty()) {
        if (const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(
                entry.settings->front().levelUpGift)) {
          for (const auto& item : bundle->Items()) table[item->ExternalItemId] += item->Amount;
        }
      }
      // The first entry with this number decides, even when it yields no gift.
      break;
    }
  }
  std::vector<LevelUpRewardData> gift;
  for (const auto& [item, amount] : table) gift.push_back({.Currency = item, .Amount = amount});
  return gift;
}

Task<> FriendLevelUpService::LoadPose(std::shared_ptr<ReactiveProperty<Sprite>> pose, Task<Sprite> loading) {
  *pose = co_await loading;
}

void FriendLevelUpService::OpenPopUp(std::shared_ptr<NpcLevelUpParameters> parameters) {
  const auto popUp = _windowManager->Open<FriendLevelUpPopUpController>(parameters, true);
  _popUpState = 1;
  // The friend's id is copied into the handler, so it does not need the parameters later. The
  // claim names the friend but no level, and it goes out before the state is lowered, hence before
  // the next pop-up can open.
  popUp->OnCloseEvent.Subscribe(this, [this, npcId = parameters->NpcFriend->Id()](const Ref<IWindowController>&) {
    _notifySender->Send(FriendClaimLevelUpGiftNotify{.IsNpc = true, .FriendId = npcId});
    _popUpState = 0;
  });
}

// The bindings.

namespace {

// Pairs the controller type with the factory method that makes its view, so that opening by
// controller type finds the right template.
class FriendMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    WindowRegistration->Register<FriendLevelUpPopUpController>(Factory.Get(),
                                                               &IFriendFactory::CreateFriendLevelUpPopUp);
  }

  Inject<IFriendFactory> Factory;
  Inject<IWindowRegistration> WindowRegistration;
};

}  // namespace

void FriendInstaller::InstallBindings(Container& container) {
  container.Bind<FriendFactory>().NonLazy();
  container.Bind<FriendLevelUpService>().NonLazy();
  container.Bind<FriendMapper>().NonLazy();
}

void RegisterFriendLevelUpViews() { ViewTypes::Register<FriendLevelUpPopUpView>(); }

}  // namespace Plumtide::Services::Friends
