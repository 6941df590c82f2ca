#pragma once

namespace Plumtide::Engine {

/// The views of the engine layer, and those of the framework's window system.
void RegisterEngineViews();

}  // namespace Plumtide::Engine
