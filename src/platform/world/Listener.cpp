#include "platform/world/Listener.h"

#include <vector>

#include "platform/sound/AudioListener.h"
#include "platform/world/Camera.h"

namespace Platform {
namespace {

std::vector<Ref<Listener>> enabledListeners;

}  // namespace

Ref<Listener> Listener::Current() {
  std::erase(enabledListeners, nullptr);
  return enabledListeners.empty() ? Ref<Listener>() : enabledListeners.back();
}

// After the camera has moved in this frame, and before the sounds are mixed at its end.
void Listener::Awake() {
  EachFrame(Phase::LateUpdate, {this, [this] { Follow(); }});
}

void Listener::OnEnable() {
  enabledListeners.emplace_back(this);
  Follow();
}

void Listener::OnDisable() {
  std::erase(enabledListeners, Ref(this));
  if (const Ref<Listener> current = Current()) current->Follow();
}

void Listener::Follow() const {
  if (Current().Get() != this) return;
  const Ref<Camera> camera = GetNode().GetComponent<Camera>();
  AudioListener::SetPosition(camera ? camera->Position() : GetNode().Position());
}

}  // namespace Platform
