import Plumtide.Kit

Item {
    objectName: "powerUp"
    anchors.centerIn: parent
    width: 100
    height: 100

    View { type: "PowerUpView" }

    Picture { id: powerUpImage; anchors.fill: parent }
    StateAnimator {
        Clip {
            name: "Waiting"; loops: true
            Track { target: powerUpImage; property: "scale"; times: [0, 0.6, 1.2]; values: [0.92, 1.04, 0.92] }
        }
    }
}
