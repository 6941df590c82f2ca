#pragma once

// What a header that declares signals includes:
//
//   struct LevelAchievedSignal : Signal {
//     DESCRIBE(LevelAchievedSignal, (Signal), (Level))
//     int Level = 0;
//   };
//
// The described bases are those whose subscribers also hear the signal, and the described members are those that are
// logged. A signal that is pooled, and must not keep its values, adds `void Clear() { *this = {}; }`.

#include <type_traits>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::Signals {

namespace Domain {

/// The root of all that the buses carry. A family of signals derives from it, not virtually:
/// `struct IFtueSignal : ISignal { DESCRIBE_BASES(IFtueSignal, ISignal) };`.
struct ISignal {
  DESCRIBE_BASES(ISignal)
};

/// Has no virtual functions, so that a signal can be written as `LevelAchievedSignal{.Level = 3}`.
struct Signal : ISignal {
  DESCRIBE_BASES(Signal, ISignal)
};

}  // namespace Domain

template <class T, class Family>
concept InFamily = std::is_base_of_v<Family, T>;

}  // namespace CV::Framework::Core::Signals
