import Plumtide.Kit

// Two labels, of which the one with the new character rolls in from above.
Item {
    id: digit

    property real rolled: 1
    readonly property int newest: animator.parameters.label

    width: 56
    height: 96
    clip: true

    View { type: "RollingCounterNumberComponent"; property var textObjects: [even, odd] }

    Heading { id: even; y: (digit.rolled - (digit.newest === 0 ? 1 : 0)) * height; width: digit.width; height: digit.height; size: 76; color: Theme.gold; text: "0" }
    Heading { id: odd; y: (digit.rolled - (digit.newest === 1 ? 1 : 0)) * height; width: digit.width; height: digit.height; size: 76; color: Theme.gold; text: "0" }

    StateAnimator {
        id: animator

        parameters: ({ label: 0 })
        Clip { name: "Still" }
        Clip {
            name: "Roll"; trigger: "roll"
            Track { target: digit; property: "rolled"; times: [0, 0.3]; values: [0, 1]; ease: "OutQuad" }
            Cue { time: 0.3; event: "AnimationFinished" }
        }
    }
}
