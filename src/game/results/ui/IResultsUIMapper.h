#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Results {
class ResultsScreenView;
}

namespace Plumtide::Scenes::Results::Mapper {

/// What the results' window mapper keeps of the windows that it made, for the tutorial that points at them.
class IResultsUIMapper {
 public:
  virtual ~IResultsUIMapper() = default;
  /// The results screen's view that was made last, else none.
  virtual Ref<Scenes::Results::ResultsScreenView> ResultsScreenView() const = 0;
};

}  // namespace Plumtide::Scenes::Results::Mapper
