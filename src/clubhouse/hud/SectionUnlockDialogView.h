/*
 * Declares the data and the views of the dialog that offers to build a section. Whoever opens it
 * passes Parameters, the model takes them over, and the dialog view shows them. For each kind of
 * item the view has an entry created, which gets the catalog data and a count as its own model.
 * The view raises events for its buttons and knows nothing of the build itself.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "engine/views/ComponentView.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/ReactiveCurrencyView.h"

namespace Plumtide::Scenes::Generic::Factories {
// Only named here, as the injected field needs no more; the .cpp includes the full type before it
// calls it.
class IClubItemFactory;
}
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

namespace Plumtide::Scenes::Clubhouse {

/// The section to build, and the player's items that belong in it.
class SectionUnlockDialogModel final : public WindowSystem::Windows::WindowModel {
 public:
  // What the opener hands over. SetParameters accepts this type only.
  struct Parameters : IWindowParameters {
    Parameters(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity,
               std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>> lockedItems)
        : SectionEntity(std::move(sectionEntity)), LockedItems(std::move(lockedItems)) {}

    // Must not be null: the view and the presenter both read the section without a check.
    std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity;
    // One element for each item owned, so a kind may occur several times; the view does the
    // counting. An empty list is allowed and brings up the other container.
    std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>> LockedItems;
  };

  void SetParameters(const WindowParameters& parameters) override;

  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity;
  std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>> LockedItems;
};

/// One kind of the section's items, with how many the player owns.
class SectionUnlockDialogItemView final
    : public Engine::Components::UI::ComponentView<
          std::pair<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>, int>> {
 private:
  // The first of the pair gives the sprite, the second the number in the count text, so 3 is shown
  // as "x3".
  void OnModelApplied(
      const std::pair<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>, int>& model) override;

  Wired<Image> _itemImage{this, "itemImage"};
  Wired<Label> _countText{this, "countText"};
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
};

/// What a section costs against what the player holds, the items that wait for it, and a button to build it.
class SectionUnlockDialogView final : public WindowSystem::Windows::WindowView<SectionUnlockDialogModel> {
 public:
  /// A tap outside no longer closes it.
  void RemoveOverlayClickSubscription() { SetCloseOnClickOutside(false); }

  Ref<Button> CloseButton() const { return _closeButton; }
  Ref<Button> BuildButton() const { return _buildButton; }
  Ref<Label> BuildText() const { return _buildText; }

  // Raised by the close button. The view does not close itself; its presenter does that.
  Event<> CloseDialogClicked;
  // Carries no section; the presenter adds it from the model when it passes the event on.
  Event<> BuildClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(SectionUnlockDialogModel& model) override;
  // Also ties the build button to whether the player can afford the price. Without costs it hides
  // the container and leaves the button alone.
  void ShowCosts(const Services::Inventory::Costs& costs);
  void ShowItems(const std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>>& items);
  Task<> AddItem(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> item, int count);

  Wired<Button> _closeButton{this, "closeButton"};
  Wired<Button> _buildButton{this, "buildButton"};
  Wired<Label> _buildText{this, "buildText"};
  Wired<Label> _titleText{this, "titleText"};
  Wired<Label> _descriptionText{this, "descriptionText"};
  Wired<Node> _currencyContainer{this, "currencyContainer"};
  // Their number sets how many costs can be shown; those left over are given null.
  WiredList<Engine::Components::UI::CurrencyComponents::ReactiveCostView> _costViews{this, "costViews"};
  Wired<Node> _clubItemContainer{this, "clubItemContainer"};
  // ShowItems activates either this container or the next one, never both.
  Wired<Node> _hasClubItemsContainer{this, "hasClubItemsContainer"};
  Wired<Node> _noClubItemsContainer{this, "noClubItemsContainer"};
  // Gets another text only for a section that has no spots for furniture.
  Wired<Label> _noClubItemsText{this, "noClubItemsText"};
  Inject<Factory::IClubhouseFactory> _factory;
  // Stays null as long as no section with costs has been shown.
  std::shared_ptr<const ReactiveProperty<bool>> _canAfford;
};

}  // namespace Plumtide::Scenes::Clubhouse
