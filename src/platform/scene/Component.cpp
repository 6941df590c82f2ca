/*
 * Drives a component's hooks from its own enabled flag and its node's visibility. Begin,
 * SetEnabled and the node's visibility signal all lead to Refresh, which calls a hook only when
 * the wanted state differs from _running.
 */
#include "platform/scene/Component.h"

#include "platform/core/EngineLog.h"
#include "platform/scene/Wired.h"

namespace Platform {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Wire(const TemplateValue& declaration) {
  for (WiredField* field : _fields) field->Fill(declaration);
}

void Component::EachFrame(Phase phase, Action action) {
  FrameLoop::On(phase).Subscribe(this, [this, action = std::move(action)] {
    if (_running) action();
  });
}

void Component::Begin() {
  Awake();
  _awake = true;
  Refresh();
}

void Component::Refresh() {
  if (!_awake || !_node) return;
  const bool active = _node->IsActiveInHierarchy();
  // Disabling the component alone leaves its routines running.
  if (!active) StopAllRoutines();
  if (_running == (active && _enabled)) return;
  _running = !_running;

  if (_running) {
    if (!_started) FrameLoop::Post({this, &Component::StartOnce});
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::StartOnce() {
  // Disabled and enabled again within a frame, the component is posted twice; the exchange lets
  // Start run once.
  if (_running && !std::exchange(_started, true)) Start();
}

void Component::End() {
  try {
    if (std::exchange(_awake, false)) OnDestroy();
  } catch (...) {
    EngineLog::Exception(std::current_exception());
  }
}

}  // namespace Platform
