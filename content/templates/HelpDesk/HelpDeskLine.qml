import Plumtide.Engine
import Plumtide.Kit

// One message: the player's on the right in blue, support's on the left in white.
Item {
    id: bubble

    readonly property bool fromPlayer: animator.parameters.fromPlayer

    View { type: "HelpDeskLineView" }

    StateAnimator { id: animator; parameters: ({fromPlayer: false}); Clip { name: "Line" } }

    width: parent ? parent.width : 1000
    height: slab.height

    Slab {
        id: slab

        x: bubble.fromPlayer ? bubble.width - width : 0
        width: Math.min(body.implicitWidth + 64, bubble.width * 0.8)
        height: body.height + 44
        radius: 28
        lip: 6
        shadow: 4
        color: bubble.fromPlayer ? Theme.action : Theme.cream

        BodyText {
            id: body

            anchors { left: parent.left; top: parent.top; margins: 22; leftMargin: 32 }
            width: bubble.width * 0.8 - 64
            wrap: true
            size: 30
            align: Qt.AlignLeft | Qt.AlignTop
            color: bubble.fromPlayer ? Theme.white : Theme.ink
        }
    }
}
