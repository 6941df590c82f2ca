#pragma once

namespace Platform {

/// Lets go of the pixels of drawings that the last frame rendered, which a sprite gives again at once while the frame
/// lasts; called as each frame begins to paint.
void BeginSpriteFrame();

}  // namespace Platform
