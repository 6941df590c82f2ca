#pragma once

namespace Platform {

/// Makes the engine's items known to QML as the module Plumtide.Native, and their handles to templates.
void RegisterEngineTypes();

}  // namespace Platform
