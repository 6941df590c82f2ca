#pragma once

// The bubble over the spot of a utility item: a tap opens it to show what a use costs and gives, and its button uses
// the item.

#include <cstdint>
#include <memory>

#include "clubhouse/sections/domain/ItemSpotEntity.h"
#include "engine/views/PanelPresenter.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Services::Clubhouse {
class IUtilityItemService;
}

namespace Plumtide::Scenes::Clubhouse {

class IClubhouseHudPresenter;
class IWorldMapPresenter;

class UtilityItemBubbleModel final : public Object, public Engine::Core::PanelModel {
 public:
  /// Follows the player's supplies, from the inventory of the active scene.
  UtilityItemBubbleModel(std::shared_ptr<Services::Clubhouse::Catalog::Domain::UtilityItemData> utilityItemData,
                         std::shared_ptr<Services::Clubhouse::ItemSpotEntity> itemSpotEntity);

  std::shared_ptr<Services::Clubhouse::Catalog::Domain::UtilityItemData> UtilityItemData;
  std::shared_ptr<Services::Clubhouse::ItemSpotEntity> ItemSpotEntity;
  ReactiveProperty<bool> IsExpanded;
  const ReactiveProperty<bool>& CanAfford() const { return _canAfford; }

  /// Whether the spot holds a utility item, rather than another piece or its preview.
  bool HoldsUtilityItem() const;
  /// What a use costs and gives: those of the piece on the spot, which may be another style of the same kind than
  /// the one that the bubble was made for.
  const Services::Clubhouse::Catalog::Domain::UtilityItemData& UsedItem() const;

 private:
  Services::Clubhouse::Catalog::Domain::LiveAmount _supplies;
  ReactiveProperty<bool> _canAfford;
  Scope _following{this};
};

class UtilityItemBubbleView final : public Engine::Core::PanelView<UtilityItemBubbleModel> {
 public:
  Event<>& OpenButtonClicked() const { return _openButton->Clicked; }
  Event<>& UseButtonClicked() const { return _useButton->Clicked; }
  Seconds IdleTimeForClose() const { return *_idleTimeForClose; }
  Ref<Node> EmittingTransform() const { return _emittingTransform; }

 private:
  void OnModelApplied(const std::shared_ptr<UtilityItemBubbleModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  Task<> ShowCurrencyIcon(Services::Clubhouse::Catalog::Domain::CurrencyType currency);

  Wired<Button> _openButton{this, "openButton"};
  Wired<Node> _lockImage{this, "lockImage"};
  Wired<Image> _currencyIcon{this, "currencyIcon"};
  Wired<Button> _useButton{this, "useButton"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"expanded"}}};
  Wired<Node> _emittingTransform{this, "emittingTransform"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _costCurrencyView{this, "costCurrencyView"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _generatedCurrencyView{
      this, "generatedCurrencyView"};
  Wired<Seconds> _idleTimeForClose{this, "idleTimeForClose", 2.5s};
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Scope _modelSubscriptions{this};
};

/// Opens the bubble while the spot holds its item, closes it when left alone, and uses the item.
class UtilityItemBubblePresenter final
    : public Engine::Core::PanelPresenter<UtilityItemBubbleView, UtilityItemBubbleModel> {
 public:
  using PanelPresenter::PanelPresenter;

 private:
  void OnApplyView(UtilityItemBubbleView& view) override;
  void OnDispose() override;

  void ViewOnOpenButtonClicked();
  void ViewOnUseButtonClicked();
  void RestartIdleTimer();
  Task<> OnUsed(bool success, std::uint32_t handle);
  void PunchEmitter();

  Inject<IClubhouseHudPresenter> _hudPresenter;
  Inject<ISignalSender> _signalSender;
  Inject<Services::Clubhouse::IUtilityItemService> _utilityItemService;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  Scope _viewSubscriptions{this};
  Tween _emitterPunch;
  ScheduledCall _idleTimer;
};

}  // namespace Plumtide::Scenes::Clubhouse
