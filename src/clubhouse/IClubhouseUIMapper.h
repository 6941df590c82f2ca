#pragma once

#include "framework/core/windows/IWindowView.h"

namespace Plumtide::Scenes::Clubhouse::Mapper {

using WindowSystem::Windows::IWindowView;

/// The views of the clubhouse's windows that tutorials and hints point at. None until the window has been made in
/// this scene; then the latest.
class IClubhouseUIMapper {
 public:
  virtual ~IClubhouseUIMapper() = default;
  virtual Ref<IWindowView> ClubhouseHudView() const = 0;
  virtual Ref<IWindowView> SectionUnlockDialogView() const = 0;
  virtual Ref<IWindowView> CatalogPopUpView() const = 0;
  virtual Ref<IWindowView> TownTradePopUpView() const = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::Mapper
