import Plumtide.Kit

// The section unlocking's script. It has nothing to show of its own: it points at the clubhouse's.
Item {
    objectName: "sectionUnlockingScript"

    View { type: "SectionUnlockingFtueView" }
}
