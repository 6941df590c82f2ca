import Plumtide.Kit

// A switch of scenes waits as long as the state that it interrupts lasts, so none is shorter than the cover takes to
// close; "Clear", from which most switches start, lasts little more.
ScreenCanvas {
    View { type: "SceneTransitionController" }

    Item {
        id: cover

        objectName: "sceneCover"
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        Sorted { layer: "Transition" }
        Backdrop {}
        TapBlocker {}
        Logo { id: logo; anchors { centerIn: parent; verticalCenterOffset: -200 } size: 220 }
        Spinner { anchors { centerIn: parent; verticalCenterOffset: 60 } width: 150 }
    }

    StateAnimator {
        id: animator

        Clip { name: "Clear"; length: 0.23 }
        Clip {
            name: "Cover"; trigger: "start"; length: 0.25
            Track { target: cover; property: "opacity"; times: [0, 0.2]; values: [0, 1] }
            Track { target: cover; property: "enabled"; values: [true] }
            Track { target: logo; property: "scale"; times: [0, 0.25]; values: [0.8, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Reveal"; trigger: "end"; next: "Clear"; length: 0.32
            Track { target: cover; property: "opacity"; times: [0.07, 0.32]; values: [1, 0] }
            // What it uncovers takes taps while it fades.
            Track { target: cover; property: "enabled"; values: [false] }
        }
    }
}
