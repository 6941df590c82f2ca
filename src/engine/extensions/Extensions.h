#pragma once

// Small shortcuts that many screens share.

#include <optional>
#include <string>
#include <type_traits>

#include "platform/device/Clipboard.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Engine::Utils::CustomYields {

/// Ends when the predicate holds or the time is up, whichever comes first.
template <class Predicate>
auto WaitForSecondsOrUntil(Seconds time, Predicate predicate) {
  return WaitUntil(std::move(predicate), time);
}

}  // namespace Plumtide::Engine::Utils::CustomYields

namespace Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions {

/// Calls `onSubscribe` with the present value, and gives the later changes to subscribe to: a counter shows its first
/// value at once, and animates the others. A property that holds no record yet calls nothing at once, and its first
/// record comes as a change.
template <class T, class Function>
const Event<T>& InitialFunctionOnSubscribe(const ReactiveProperty<T>& source, Function onSubscribe) {
  if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
    if (!*source) return source.Changed();
  }
  onSubscribe(T(*source));
  return source.Changed();
}

}  // namespace Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions

namespace Plumtide::Engine::Core::Extensions::DictionaryExtensions {

template <class Map>
std::optional<typename Map::mapped_type> SafeGet(const Map& dictionary, const typename Map::key_type& key) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Plumtide::Engine::Core::Extensions::DictionaryExtensions

namespace Plumtide::Engine::Core::Extensions::ClipboardExtension {

inline void CopyToClipboard(const std::string& text) { Clipboard::SetText(text); }

}  // namespace Plumtide::Engine::Core::Extensions::ClipboardExtension
