import Plumtide.Kit
import "../Clubhouse"

// The map fills the window itself: a World must not lie in a scaled canvas.
Item {
    objectName: "clubhouse"
    anchors.fill: parent

    View {
        type: "ClubhouseInstaller"
        property Item worldView: map
        property Item inputSystem: map.inputSystem
        property Item townMapView: map.townMap
    }

    WorldMap { id: map }
}
