/*
 * Holds the one shared point that distance and panning are measured from, as last set.
 */
#include "platform/sound/AudioListener.h"

namespace Platform::AudioListener {
namespace {

Vector2 listener;

}  // namespace

Vector2 Position() { return listener; }
void SetPosition(Vector2 position) { listener = position; }

}  // namespace Platform::AudioListener
