/*
 * Declares the presenter that stands between the wired nodes of WorldView and the clubhouse
 * services, and that other code reaches through IWorldMapPresenter. Initialize is the way in and
 * OnDispose the way out; the private methods are there to wait for loading, follow the section
 * rewards and place the bubbles. The presenters of sections, delivery and utility items are held
 * in shared pointers, so they live at least as long as this object keeps them.
 */
#pragma once

#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/utility/IUtilityItemService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/WorldView.h"
#include "framework/core/shared/IUserModel.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Engine::Audio {
class IMusicManager;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

namespace Plumtide::Scenes::Clubhouse {

class CustomizableSectionPresenter;
class DeliveryPresenter;
class UtilityItemBubblePresenter;

/// Builds the sections of the clubhouse's world, and tells everybody once it has loaded.
class WorldPresenter final : public Engine::Core::PanelPresenter<WorldView, WorldModel>,
                             public IWorldMapPresenter,
                             public IInitializable {
 public:
  DESCRIBE_BASES(WorldPresenter, IWorldMapPresenter)

  using PanelPresenter::PanelPresenter;

  void Initialize() override;

  bool IsEventAvailable() const override { return _isEventAvailable; }
  void SetEventAvailable(bool available) override;
  // Hands out a reference to the member, so a subscriber must not use it after this presenter is
  // gone.
  const ReactiveProperty<bool>& IsEventAvailableReactive() const override { return _isEventAvailableReactive; }
  Ref<Clubhouse::CameraController> ClubhouseCameraController() const override;
  Ref<Camera> ClubhouseCamera() const override;
  std::vector<Ref<CustomizableSectionView>> AllSectionViews() const override;
  Ref<Node> ClubhouseRewardsParent() const override;
  void OnCatalogClosed(bool hasBoughtItem) override;
  std::shared_ptr<IDeliveryPresenter> DeliveryPresenter() const override;
  Ref<DeliveryBox> RegularBox() const override;
  Ref<DeliveryVault> Vault() const override;
  // Gives two results: the spot's view is returned, and sectionView, a non-const reference, can
  // take the section that goes with it.
  Ref<ItemSpotView> GetItemSpotViewByEntity(const Services::Clubhouse::ItemSpotEntity& spotEntity,
                                            Ref<CustomizableSectionView>& sectionView) const override;
  Ref<ItemSpotView> GetItemSpotViewForId(int sectionType, std::int64_t itemSpotId) const override;
  std::vector<Ref<UI::Town::TownAreaComponent>> TownAreas() const override;
  Ref<UI::Town::TownCloudsManager> CloudsManager() const override;

 private:
  void OnDispose() override;
  Task<> WaitUntilLoaded();
  void FollowSectionRewards();
  // The reward comes as a shared pointer by value, so a coroutine keeps its data alive across each
  // suspension; RemoveSectionReward returns no task and can make do with a reference.
  Task<> AddSectionReward(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward);
  void RemoveSectionReward(const Services::Clubhouse::SectionRewardData& reward);
  void RemoveAllSectionRewards();
  bool HasLoaded(const Services::Connection::IConnectionMonitorService& monitor) const;
  void PlaceUtilityItemBubbles();
  Task<> AddUtilityItemBubble(std::shared_ptr<Services::Clubhouse::Catalog::Domain::UtilityItemData> item);

  Inject<Factory::IClubhouseFactory> _clubhouseFactory;
  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<Container> _diContainer;
  Inject<Engine::Audio::IMusicManager> _musicManager;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  // Without them the world shows no reward bubbles.
  InjectOptional<CV::Framework::SharedModels::User::IUserModel> _profileModel;
  InjectOptional<Services::Clubhouse::ISectionRewardServiceModel> _sectionRewardServiceModel;
  InjectOptional<Services::Clubhouse::IUtilityItemServiceModel> _utilityItemServiceModel;

  std::vector<std::shared_ptr<CustomizableSectionPresenter>> _parentSectionPresenters;
  // The qualified name is needed: inside this class plain DeliveryPresenter means the method
  // above, not the type.
  std::shared_ptr<Clubhouse::DeliveryPresenter> _deliveryPresenter;
  std::vector<std::shared_ptr<UtilityItemBubblePresenter>> _utilityItemBubblePresenters;
  /// The section rewards, once the player's level shows them.
  Scope _sectionRewardSubscriptions{this};
  // Event availability is stored twice: this flag answers IsEventAvailable, and the property below
  // serves observers. Both start false, and a change to one has to reach the other, or polled and
  // observed values differ.
  bool _isEventAvailable = false;
  ReactiveProperty<bool> _isEventAvailableReactive{false};
};

}  // namespace Plumtide::Scenes::Clubhouse
