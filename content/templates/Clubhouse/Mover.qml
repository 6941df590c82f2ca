import QtQuick
import Plumtide.Native

// Goes along a path of points at a steady speed, then waits, and comes back the same way or starts again.
// Its children are drawn around its position; it is drawn by its y, as all that moves on the map.
Item {
    id: mover

    property var points: []
    /// In template units a second.
    property real speed: 50
    property bool backAndForth: true
    /// Seconds at each end.
    property real pause: 1
    property bool mirrored: false

    property real travelled: 0
    readonly property real length: {
        let total = 0;
        for (let i = 1; i < points.length; ++i)
            total += Math.hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        return total;
    }
    /// Where it is along its path, worked out once for each step of its travel: its place and leg are read from it.
    readonly property var place: at(travelled)
    readonly property int leg: place.leg
    /// Counts footsteps, for walkers that alternate their frames.
    readonly property int step: Math.floor(travelled / 22)
    /// 1 while it goes right, -1 while it goes left.
    property int heading: 1

    function at(distance) {
        let left = distance;
        for (let i = 1; i < points.length; ++i) {
            const a = points[i - 1], b = points[i];
            const span = Math.hypot(b.x - a.x, b.y - a.y);
            if (left <= span || i === points.length - 1) {
                const share = span > 0 ? Math.min(1, left / span) : 0;
                return {x: a.x + (b.x - a.x) * share, y: a.y + (b.y - a.y) * share, leg: i - 1};
            }
            left -= span;
        }
        return {x: 0, y: 0, leg: 0};
    }
    function headingAt(distance, returning) {
        const leg = at(distance).leg;
        const dx = points.length > 1 ? points[leg + 1].x - points[leg].x : 1;
        return (dx >= 0) !== returning ? 1 : -1;
    }

    x: place.x
    y: place.y
    transform: Scale { xScale: mover.mirrored ? -1 : 1 }

    onTravelledChanged: heading = headingAt(travelled, outward.running === false && backAndForth)

    // Its z follows its y, but changes only when it passes something that it overlaps.
    DrawnByY {}

    SequentialAnimation on travelled {
        loops: Animation.Infinite
        NumberAnimation { id: outward; from: 0; to: mover.length; duration: mover.length / mover.speed * 1000 }
        PauseAnimation { duration: mover.pause * 1000 }
        NumberAnimation {
            from: mover.length; to: mover.backAndForth ? 0 : mover.length
            duration: mover.backAndForth ? mover.length / mover.speed * 1000 : 0
        }
        PauseAnimation { duration: mover.backAndForth ? mover.pause * 1000 : 0 }
    }
}
