import Plumtide.Engine
import Plumtide.Kit

// The root of a window that covers its canvas, pops in and shrinks away, with the pop-up sounds.
Item {
    id: window

    anchors.fill: parent

    Tween { id: grow; target: window; property: "scale"; from: 0.8; to: 1; duration: 0.28; ease: "OutBack" }
    Tween { id: fade; target: window; property: "opacity"; from: 0; to: 1; duration: 0.2 }

    View {
        type: "TweenTransitionHandler"
        property var showAnimationInfo: [{ tweenAnimation: grow }, { tweenAnimation: fade }]
        property var hideAnimationInfo: [
            { tweenAnimation: grow, playBackwards: true, overriddenTimeScale: 1.8 },
            { tweenAnimation: fade, playBackwards: true, overriddenTimeScale: 1.3 }
        ]
    }
}
