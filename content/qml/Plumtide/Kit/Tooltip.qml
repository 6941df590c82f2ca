import Plumtide.Engine
import Plumtide.Kit

// A speech bubble whose tip, at its bottom or its left, points at the middle of its parent.
Item {
    id: tooltip

    property bool pointsLeft: false
    readonly property real tip: 22

    objectName: "tooltip"
    anchors.centerIn: parent

    View { type: "TextTooltipView"; property Item transitionHandler: tooltip; property bool closeOnClickAnywhere: true }
    View {
        type: "TweenTransitionHandler"
        property var showAnimationInfo: [{ tweenAnimation: grow }]
        property var hideAnimationInfo: [{ tweenAnimation: grow, playBackwards: true, overriddenTimeScale: 1.6 }]
    }

    Item {
        id: content

        property point pivot: tooltip.pointsLeft ? Qt.point(0, 0.5) : Qt.point(0.5, 0)

        width: bubble.width + (tooltip.pointsLeft ? tooltip.tip : 0)
        height: bubble.height + (tooltip.pointsLeft ? 0 : tooltip.tip)
        transformOrigin: tooltip.pointsLeft ? Item.Left : Item.Bottom

        Tween { id: grow; property: "scale"; from: 0; to: 1; duration: 0.2; ease: "OutBack" }
        Well {
            objectName: "tip"
            x: tooltip.pointsLeft ? 8 : (content.width - width) / 2
            y: tooltip.pointsLeft ? (content.height - height) / 2 : content.height - height - 8
            width: 44
            height: width
            radius: 6
            rotation: 45
            color: Theme.ink
            visible: !backgroundImage.visible
        }
        Slab {
            id: bubble

            objectName: "bubble"
            // Beside something at the window's edge it slides along the edge until it is whole, while the tip still
            // points where it did. Only the content grows as it shows, so the tooltip measures it unscaled.
            x: {
                const natural = content.width - width
                const window = tooltip.Window.window
                if (!window) return natural
                const margin = 8
                const first = tooltip.mapFromItem(null, margin, 0).x
                const last = tooltip.mapFromItem(null, window.width - margin, 0).x
                const left = content.x + natural
                return natural + Math.max(first - left, Math.min(last - left - width, 0))
            }
            width: text.width + 60
            height: text.height + 46
            color: Theme.white
            radius: 28
            lip: 6
            visible: !backgroundImage.visible
        }
        Picture { id: backgroundImage; anchors.fill: parent; mode: Picture.Stretch; visible: false }
        BodyText { id: unwrapped; visible: false; text: text.text; size: text.size }
        BodyText {
            id: text

            anchors { centerIn: bubble; verticalCenterOffset: -3 }
            width: Math.min(unwrapped.implicitWidth + 1, 460)
            size: 30
            wrap: true

            View { type: "LocalizedText" }
        }
    }
}
