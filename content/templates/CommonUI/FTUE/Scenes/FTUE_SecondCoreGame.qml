import Plumtide.Kit

// The script of the round draws only its hands and glows, over the round's own screen.
Item {
    objectName: "ftueSecondCoreGame"
    anchors.fill: parent

    View { type: "CoreGameSecondFtueView" }
}
