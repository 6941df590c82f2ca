#pragma once

namespace Testing {

/// From here on the frames of support/Frames.h pass in real time, sixty a second, as in the game's own main loop:
/// Qt delivers its events and draws the window between them. A longer step is as many frames.
void FollowRealTime();

}  // namespace Testing
