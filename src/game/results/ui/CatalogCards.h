/*
 * Gives both kinds of card one untyped interface and one template base that holds the widgets they
 * share. The two final classes answer the base's pure virtual getters from their own model, so
 * section type, costs, progress, completion and affordability are the points where they differ.
 * Presses leave a card as events that carry the interface pointer. The purchase is made outside
 * the card: whoever handles it answers with OnBuyCallback and, after a success, calls SetBought as
 * well.
 */
#pragma once

// The cards of the catalog section: an item, or the section of the clubhouse that can be built next. Each shows its
// costs against the player's amounts and its progress, and has a buy, a confirm and a cancel button.

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "engine/views/ComponentView.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/currency/ReactiveCurrencyView.h"

namespace Plumtide::Services::Clubhouse::Catalog {
struct CatalogItemLocationConfig;
}
namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
class ICatalogProxy;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components {

using CostList = std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ReactiveCostData>>;
// Holders can read the property but not set it through this pointer, and sharing it keeps the
// property alive.
template <class T>
using ReactivePtr = std::shared_ptr<const ReactiveProperty<T>>;

// Lets the overview's view and presenter handle an item card and a section card through one
// pointer type. The presenter gets the concrete card back with dynamic_cast, which needs this type
// to stay polymorphic.
class IResultBuyableCard {
 public:
  virtual ~IResultBuyableCard() = default;

  virtual CostList Costs() const = 0;
  virtual void SetBought() = 0;
  virtual void SetHighlighted(bool isHighlighted) = 0;
  /// The buttons can be pressed again, whatever the answer.
  virtual void OnBuyCallback(bool isSuccess) = 0;
  virtual void RefreshBuyButtonInteractable(bool isConnected) = 0;
};

template <class TModel>
class ResultsBuyableCard : public Engine::Components::UI::ComponentView<TModel>, public IResultBuyableCard {
 public:
  void SetBought() override;
  void SetHighlighted(bool isHighlighted) override { _animator->SetBool("highlight", isHighlighted); }
  // Also called when no purchase was tried: the presenter passes false after the player declines
  // the question about an unbuilt room. In either case the buttons are refreshed as if connected.
  void OnBuyCallback(bool /*isSuccess*/) override { RefreshBuyButtonInteractable(true); }
  void RefreshBuyButtonInteractable(bool isConnected) override;
  bool IsBought() const { return _isBought; }
  Button& BuyButton() const { return *_buyButton; }
  Button& BuyCancelButton() const { return *_buyCancelButton; }

  virtual int SectionType() const = 0;
  virtual ReactivePtr<float> NewProgress() const = 0;
  virtual ReactivePtr<bool> IsCompleted() const = 0;
  virtual ReactivePtr<bool> CanAfford() const = 0;

  // The pointer that these events pass does not own the card. A handler that needs the card after
  // it returns, such as in a purchase's answer, must keep a Ref and test it first, as the
  // presenter does.
  Event<IResultBuyableCard*> BuyClicked;
  Event<IResultBuyableCard*> BuyConfirmClicked;
  Event<IResultBuyableCard*> BuyCancelClicked;

 protected:
  virtual void SetLocationConfig(const Services::Clubhouse::Catalog::CatalogItemLocationConfig& config);
  void OnModelApplied(const TModel& model) override;
  void OnDestroyEvent() override;
  void Awake() override;
  void OnEnable() override;

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> CatalogProxy;
  Inject<Generic::Factories::IClubItemFactory> ClubItemFactory;

 private:
  void OnProgressChanged(float progress);
  void OnCanAffordChanged(bool canAfford);
  void OnCompletedChanged(bool completed);

  // SetHighlighted names "highlight" by string, so a renamed parameter has to change in both
  // places.
  WiredAnimator _animator{this, "animator", {.Parameters = {"highlight"}, .Triggers = {"progress", "completed"}}};
  Wired<CV::Framework::Localization::Core::LocalizedText> _sectionNameText{this, "sectionNameText", nullptr};
  Wired<Image> _locationIndicator{this, "locationIndicator"};
  WiredList<Image> _colorableGraphics{this, "colorableGraphics"};
  Wired<Label> _progressText{this, "progressText"};
  Wired<Image> _progressFill{this, "progressFill"};
  WiredList<Engine::Components::UI::CurrencyComponents::ReactiveCostView> _costViews{this, "costViews"};
  // The number takes the place of {0}, so 45 reads as "45%" with the default.
  Wired<std::string> _progressTemplate{this, "progressTemplate", "{0}%"};
  Wired<Seconds> _progressAnimateTime{this, "progressAnimateTime", 1s};
  Wired<Button> _buyButton{this, "buyButton"};
  Wired<Button> _buyConfirmButton{this, "buyConfirmButton"};
  Wired<Button> _buyCancelButton{this, "buyCancelButton"};

  bool _isBought = false;
  Tween _progressTween;
};

class ResultsCatalogCard final
    : public ResultsBuyableCard<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr> {
 public:
  // Refers to the card's own model pointer, so it shows whatever model is applied at the time.
  // BuyItem reads it anew when the answer comes instead of keeping the reference.
  const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& Data() const { return Model; }
  int SectionType() const override;
  ReactivePtr<float> NewProgress() const override;
  ReactivePtr<bool> IsCompleted() const override;
  ReactivePtr<bool> CanAfford() const override;
  CostList Costs() const override;

 private:
  void OnModelApplied(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& model) override;

  Wired<CV::Framework::Localization::Core::LocalizedText> _itemNameText{this, "itemNameText"};
  Wired<Image> _itemImage{this, "itemImage"};
};

class ResultsSectionCard final : public ResultsBuyableCard<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>> {
 public:
  int SectionType() const override;
  ReactivePtr<float> NewProgress() const override;
  ReactivePtr<bool> IsCompleted() const override;
  ReactivePtr<bool> CanAfford() const override;
  CostList Costs() const override;

 private:
  void SetLocationConfig(const Services::Clubhouse::Catalog::CatalogItemLocationConfig& config) override;
  void OnModelUnset() override;

  Wired<Image> _sectionImage{this, "sectionImage"};
  /// Made at the first read, for the present model.
  mutable ReactivePtr<bool> _canAfford;
  // Mutable because NewProgress is const. It is kept writable here, while NewProgress hands it out
  // as a pointer to const.
  mutable std::shared_ptr<ReactiveProperty<float>> _newProgress;
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components
