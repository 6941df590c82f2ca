import Plumtide.Kit

// The script of the round draws only its hands and glows, over the round's own screen.
Item {
    objectName: "ftueFirstCoreGame"
    anchors.fill: parent

    View { type: "CoreGameFirstFtueView" }
}
