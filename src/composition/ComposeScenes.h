#pragma once

namespace Plumtide::Composition {

/// Says, once at start, what each scene holds of the features other than its own. Adding it again changes nothing.
void ComposeScenes();

}  // namespace Plumtide::Composition
