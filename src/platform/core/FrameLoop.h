#pragma once

#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace Platform {

/// The phases of a frame, in order. Each runs once per frame.
enum class Phase { FixedTick, Update, PreLateUpdate, LateUpdate, EndOfFrame };

/// Runs the frames. The window steps it in real time; a test steps it by hand.
///
/// A frame runs what was posted, then each phase (first its handlers, then the tasks that wait for it), and last
/// frees what was released. An exception that gets this far is logged, and the frame goes on.
namespace FrameLoop {

const Event<>& On(Phase phase);

/// Runs the action on the main thread at the start of the next frame. May be called from any thread.
void Post(Action action);
/// Runs what has been posted so far, and tells whether there was anything.
bool RunPosted();

void Step(Seconds elapsed);

/// Frees released objects and the tasks of ended owners, as the end of each frame does.
void Collect();
/// Cancels every task, drops what was posted and collects. For the end of the program, or of a test.
void Shutdown();

}  // namespace FrameLoop
}  // namespace Platform
