import Plumtide.Engine
import Plumtide.Kit

// The seaside town at dusk, behind a screen.
Picture {
    anchors.fill: parent
    source: "Backdrop/dusk"
    mode: Picture.Cover
}
