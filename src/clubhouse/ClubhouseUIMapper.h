/*
 * Serves the views of the clubhouse's windows from one place and declares how they are registered.
 * Register is told the window's controller type, the IClubhouseFactory method that builds the view
 * from a node and a callback, and optionally a field in which to keep the result. Three of the
 * getters read such fields directly.
 */
#pragma once

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "framework/core/windows/IWindowView.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/scene/Node.h"

namespace CV::Framework::Core::WindowSystem {
// Inject takes these types by name only, so a declaration is enough here. IClubhouseFactory is
// included in full because Register's signature uses its nested WindowCallback.
class IWindowRegistration;
}
namespace CV::Framework::UI {
class DialogViewFactory;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {
class ICatalogFactory;
}
namespace Plumtide::Scenes::Clubhouse::Factory::Town {
class ITownMapUiFactory;
}

namespace Plumtide::Scenes::Clubhouse::Mapper {

using Factory::IClubhouseFactory;

/// Tells the clubhouse's window system how each of its windows gets its view.
class ClubhouseUIMapper final : public Object, public IClubhouseUIMapper, public IInitializable {
 public:
  DESCRIBE_BASES(ClubhouseUIMapper, IClubhouseUIMapper)

  void Initialize() override;

  // Returns a copy of the Ref, so a caller that stores it does not follow a later replacement and
  // should ask again.
  Ref<IWindowView> ClubhouseHudView() const override { return _clubhouseHudView; }
  Ref<IWindowView> SectionUnlockDialogView() const override { return _sectionUnlockDialogView; }
  /// The one view that every opening shows.
  Ref<IWindowView> CatalogPopUpView() const override;
  Ref<IWindowView> TownTradePopUpView() const override { return _townTradePopUpView; }

 private:
  /// Keeps the latest view in `kept`, if given.
  template <class TController>
  void Register(void (IClubhouseFactory::*create)(Ref<Node>, IClubhouseFactory::WindowCallback),
                Ref<IWindowView>* kept = nullptr);

  Inject<IClubhouseFactory> _clubhouseFactory;
  Inject<Factory::Catalog::ICatalogFactory> _catalogFactory;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  Inject<CV::Framework::UI::DialogViewFactory> _dialogViewFactory;
  Inject<Factory::Town::ITownMapUiFactory> _townMapUiFactory;

  // Empty at first, so readers must be ready for null.
  Ref<IWindowView> _clubhouseHudView;
  Ref<IWindowView> _sectionUnlockDialogView;
  Ref<IWindowView> _townTradePopUpView;
};

}  // namespace Plumtide::Scenes::Clubhouse::Mapper
