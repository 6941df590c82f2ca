#include "engine/scenes/SceneComposition.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Engine::SceneComposition {
namespace {

std::unordered_map<Platform::TypeId, std::vector<Step>>& Steps() {
  static std::unordered_map<Platform::TypeId, std::vector<Step>> steps;
  return steps;
}

}  // namespace

void Add(Platform::TypeId installer, Step step) {
  auto& steps = Steps()[installer];
  if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
}

void Compose(Platform::TypeId installer, Platform::Container& container) {
  const auto found = Steps().find(installer);
  // A scene set up before the composition has spoken holds its own feature alone; say so, since it is rarely meant.
  if (found == Steps().end())
    return CVLog::LogWarning(PTDLogType::SceneLoader, "Nothing was composed into the scene of {0}", installer.Name());
  for (const Step step : found->second) step(container);
}

}  // namespace Plumtide::Engine::SceneComposition
