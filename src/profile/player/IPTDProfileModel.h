#pragma once

#include "framework/core/shared/IUserModel.h"

namespace Nio {
struct Segment;
}

namespace Plumtide::Profile {

/// The signed-in player, with the tables of levels.
class IPTDProfileModel : public virtual IUserModel {
 public:
  /// Null while unknown. They hold until the server sends the tables again.
  virtual const Nio::Segment* GetLevelSegment(std::int8_t lpsId) const = 0;
  virtual const Nio::Segment* GetPlayerLevelSegment() const = 0;
  /// After a rename.
  virtual void SetUserName(std::string name) = 0;
};

}  // namespace Plumtide::Profile

namespace Plumtide {
using Plumtide::Profile::IPTDProfileModel;
}
