#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/OverridableInstaller.h"
#include "platform/core/Object.h"

namespace CV::Framework::Missions::Daily::UI {

/// Puts a scene's daily missions screens into its container, each made at once, in this order: the rows' factory,
/// their mapper, the row manager, the popups' factory, their mapper and the manager. Each step binds the framework's
/// own class (DailyMissionsUi.h); `TInstaller` is the installer itself, which may bind its own in their place. The
/// scene brings the view manager and the two settings tables.
template <class TInstaller>
class DailyMissionsInstaller : public OverridableInstaller<TInstaller> {
 protected:
  virtual void BindMissionItemFactory(Container& container);
  virtual void BindMissionItemMapper(Container& container);
  virtual void BindMissionItemManager(Container& container);
  virtual void BindMissionsPopUpFactory(Container& container);
  virtual void BindMissionsMapper(Container& container);
  virtual void BindMissionsManager(Container& container);

 private:
  void Install(Container& container) final;
};

/// The framework's stock screens, as the base binds them.
class DefaultDailyMissionsInstaller final : public DailyMissionsInstaller<DefaultDailyMissionsInstaller> {};

}  // namespace CV::Framework::Missions::Daily::UI
