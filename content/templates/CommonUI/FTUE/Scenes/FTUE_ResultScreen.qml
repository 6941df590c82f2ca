import Plumtide.Kit

// The script of the scripted rounds' results. It has nothing to show of its own: it points at the screen's.
Item {
    objectName: "resultScreenScript"

    View { type: "ResultScreenFtueView" }
}
