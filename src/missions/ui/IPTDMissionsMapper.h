#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp {
class PTDMissionsPopUpView;
}

namespace Plumtide::Scenes::Generic::Missions {

/// What the missions' window mapper keeps of the popups that it made, for the missions tutorial.
class IPTDMissionsMapper {
 public:
  virtual ~IPTDMissionsMapper() = default;
  /// The missions popup's view that was made last, else none.
  virtual Ref<MissionsPopUp::PTDMissionsPopUpView> MissionsPopUpView() const = 0;
};

}  // namespace Plumtide::Scenes::Generic::Missions
