import Plumtide.Engine
import Plumtide.Kit

// One of the sprites in Icons.
Picture {
    property string name

    source: name ? "Icons/" + name : ""
    width: 64
    height: width
}
