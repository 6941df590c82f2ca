#pragma once

#include <memory>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
class ICatalogProxy;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Clubhouse {

class SpotPreviews;

/// What shows where the menu is: the selected section's mark and its shadows, the location in the menu's header and
/// its colour, the shine of the selected spot's item and the bubble that steps aside for it.
class SelectionMarks final : public Object, public IDisposable {
 public:
  SelectionMarks(std::shared_ptr<ItemSwapMenuModel> model, Ref<ItemSwapMenuView> view, SpotPreviews& previews)
      : _model(std::move(model)), _view(std::move(view)), _previews(&previews) {}

  /// Follows the selection from now on, beginning with the current one.
  void FollowSelection();
  void Dispose() override { EndLifetime(); }

 private:
  void OnSelectedSectionViewChanged(const Ref<CustomizableSectionView>& sectionView);
  void OnSelectedItemSpotChanged(const Ref<ItemSpotView>& spotView);
  void ShowLocation(const CustomizableSectionView& sectionView);

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;

  std::shared_ptr<ItemSwapMenuModel> _model;
  Ref<ItemSwapMenuView> _view;
  SpotPreviews* _previews;
  Ref<ItemSpotView> _previousSpot;
  Ref<CustomizableSectionView> _previousSection;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
