#pragma once

namespace Plumtide::Services::FTUE {

/// What the results of a tutorial round are besides a result service: the results screen asks for it to tell them from
/// those of a round that counts.
class IFtueResultService {
 public:
  virtual ~IFtueResultService() = default;
};

}  // namespace Plumtide::Services::FTUE
