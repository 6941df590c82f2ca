import Plumtide.Kit
import "../Clubhouse"

// The map's camera shows it over the whole window; the indicator lies in the canvas with the rest of the UI.
ScreenCanvas {
    objectName: "clubhouse"

    View {
        type: "ClubhouseInstaller"
        property Item worldView: map
        property Item inputSystem: map.inputSystem
        property Item townMapView: map.townMap
    }

    WorldMap { id: map }

    // Points to the clubhouse while the camera is over the town. The arrow takes its direction from the middle of the
    // screen, so its rectangle is centred there, or it would point one way and stand another; it reaches as far down
    // as it can and stays clear of the HUD's bottom buttons, which would take its taps.
    Item {
        id: indicatorBounds

        anchors { fill: parent; leftMargin: 140; rightMargin: 140; topMargin: 290; bottomMargin: 290 }

        View {
            type: "ClubhouseIndicator"
            property Item boundsTransform: indicatorBounds
            property Item indicatorHolder: indicatorHolder
            property Item arrowTransform: indicatorArrow
            property Item indicatorCanvasGroup: indicatorHolder
            property Item indicatorButton: indicatorButton
            property real cameraMoveTime: 1
            property int townAreaId: 1
        }

        Item {
            id: indicatorHolder

            objectName: "clubhouseIndicator"
            anchors.centerIn: parent
            width: 150
            height: 150

            // Over the map, and under the screens and pop-ups.
            Sorted { layer: "Default" }

            Item {
                id: indicatorArrow

                anchors.fill: parent

                // Drawn towards the lower right, which the code turns by 45 degrees less than the target's angle.
                Icon { x: 96; y: 96; width: 64; height: 64; name: "right"; rotation: 45 }
            }
            IconButton { id: indicatorButton; objectName: "clubhouseIndicatorButton"; anchors.centerIn: parent; icon: "home"; color: Theme.plum }
        }
    }
}
