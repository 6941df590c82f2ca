#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Core::Extensions {

/// A number of another width that follows the source for as long as somebody holds it. A value that does not fit
/// ends that, and throws.
template <std::integral Out, std::integral In>
std::shared_ptr<const ReactiveProperty<Out>> Convert(const ReactiveProperty<In>& source) {
  struct Follower final : Object {
    void Follow(In value) {
      if (!std::in_range<Out>(value)) {
        EndLifetime();
        throw std::range_error("The value does not fit the type that it is converted to");
      }
      Value = static_cast<Out>(value);
    }
    ReactiveProperty<Out> Value;
  };
  const auto follower = Make<Follower>();
  source.Subscribe(follower.get(), &Follower::Follow);
  return {follower, &follower->Value};
}

}  // namespace CV::Framework::Core::Extensions
