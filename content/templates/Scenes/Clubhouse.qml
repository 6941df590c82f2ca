import Plumtide.Kit
import "../Clubhouse"

ScreenCanvas {
    objectName: "clubhouse"

    View { type: "ClubhouseInstaller"; property Item worldView: map; property Item inputSystem: map.inputSystem }

    WorldMap { id: map }
    // TODO(town): the town map's view
}
