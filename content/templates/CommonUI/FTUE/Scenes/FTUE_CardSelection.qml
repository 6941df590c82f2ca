import Plumtide.Kit

// The script of the tutorial's stage, placed in the scene. It shows nothing of its own.
Item {
    objectName: "ftueCardSelection"

    // The players of the matchmaking come in quickly at first, and the last ones take their time.
    View {
        type: "CardSelectionFtueView"
        property var playerCountCurve: ({
            keys: [
                { time: 0, value: 0, inTangent: 2.2, outTangent: 2.2 },
                { time: 0.55, value: 0.8, inTangent: 0.8, outTangent: 0.8 },
                { time: 1, value: 1, inTangent: 0.2, outTangent: 0.2 }
            ]
        })
    }
}
