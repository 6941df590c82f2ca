import Plumtide.Kit

// The script of the tutorial's stage, placed in the scene. It shows nothing of its own.
Item {
    objectName: "ftueMissions"

    View { type: "MissionsFtueView" }
}
