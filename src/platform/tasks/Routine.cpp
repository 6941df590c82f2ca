#include "platform/tasks/Routine.h"

namespace Platform {

Routine::~Routine() {
  if (_state && !_started) _state->DestroyFrame();
}

void Routine::Start() {
  _started = true;
  // Listed from the outset, so that it is swept up even if it may not run at all.
  _state->Suspend();
  _state->Resume();
}

bool Routine::StartIn(TaskState& parent) {
  _state->NestIn(parent);
  Start();
  return _state->AddWaiter(parent);
}

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && state->MayRun();
}

void RoutineHandle::Stop() {
  if (const auto state = _state.lock()) state->Stop();
}

RoutineHandle Routines::Start(Routine routine) {
  routine._state->RunWithin(_scope);
  routine.Start();
  return RoutineHandle(routine._state);
}

}  // namespace Platform
