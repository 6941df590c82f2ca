import Plumtide.Kit

// A drawn ball. Its face spins while it rolls; it pops when it comes to rest.
Item {
    id: ball

    objectName: "ball"
    width: 110
    height: 110

    View {
        type: "BingoBallComponent"
        property Item rectTransform: ball
        property var coloredBallSprites: ["Balls/ball_b", "Balls/ball_i", "Balls/ball_n", "Balls/ball_g", "Balls/ball_o"]
    }

    Item {
        id: ballRollTransform
        anchors.fill: parent

        Picture { id: ballImage; anchors.fill: parent; source: "Balls/ball_b" }
        BodyText { id: letterText; objectName: "letter"; x: 0; y: 27; width: parent.width; height: 24; size: 22; color: Theme.ink; text: "B" }
        BodyText { id: numberText; objectName: "number"; x: 0; y: 42; width: parent.width; height: 46; size: 42; color: Theme.ink; text: "1" }
    }

    StateAnimator {
        id: ballAnimator

        Clip { name: "Resting" }
        Clip {
            name: "NewBall"; trigger: "newBall"
            Track { target: ballRollTransform; property: "scale"; times: [0, 0.12, 0.3]; values: [1, 1.18, 1]; ease: "OutBack" }
        }
    }
}
