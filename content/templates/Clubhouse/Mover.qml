import QtQuick
import Plumtide.Native

// Goes along a path of points at a steady speed, then waits, and comes back the same way or starts again.
// Its children are drawn around its position; it is drawn by its y, as all that moves on the map.
PathMover {
    id: mover

    /// In template units a second.
    property real speed: 50
    /// Seconds at each end.
    property real pause: 1
    property bool mirrored: false

    transform: Scale { xScale: mover.mirrored ? -1 : 1 }

    // Its z follows its y, but changes only when it passes something that it overlaps.
    DrawnByY {}

    SequentialAnimation on travelled {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: mover.length; duration: mover.length / mover.speed * 1000 }
        PauseAnimation { duration: mover.pause * 1000 }
        NumberAnimation {
            from: mover.length; to: mover.backAndForth ? 0 : mover.length
            duration: mover.backAndForth ? mover.length / mover.speed * 1000 : 0
        }
        PauseAnimation { duration: mover.backAndForth ? mover.pause * 1000 : 0 }
    }
}
