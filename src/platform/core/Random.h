#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Namespaces.h"

/// The game's randomness. It comes from one seed, so that a test can repeat a run. Not for secrets.
namespace Platform::Random {

void Seed(std::uint32_t seed);

/// From `min` up to, but without, `max`. An empty range gives `min`.
int Range(int min, int max);
/// Between `min` and `max`.
float Range(float min, float max);
/// From 0 up to, but without, 1.
double Value();
/// A GUID in its 36-character form, for an id that names a thing and is no secret: drawn like the rest, so a test
/// that repeats a run gives its things the same ids.
std::string Guid();

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

/// Any element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Platform::Random
