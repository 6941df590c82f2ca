import Plumtide.Kit

// The establishing scene's script: the camera looks the dark clubhouse over from its west wing to its garden.
Item {
    objectName: "establishingSceneScript"

    View {
        type: "EstablishingSceneView"
        property point cameraStart: Qt.point(-9, -1.5)
        property point cameraEnd: Qt.point(3.5, -6)
        property color darkClubhouseColor: "#3B3346"
    }
}
