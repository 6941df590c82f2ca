import Plumtide.Engine
import Plumtide.Kit

IconButton {
    objectName: "close"
    icon: "close"
    color: Theme.danger
    width: 92
    radius: width / 2
}
