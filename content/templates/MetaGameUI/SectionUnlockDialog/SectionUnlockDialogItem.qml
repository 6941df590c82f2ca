import Plumtide.Kit

// One kind of a section's furniture that the player already owns, with how many.
Well {
    width: 150
    height: 150
    color: Theme.white

    View { type: "SectionUnlockDialogItemView"; property Item countText: badge.label }

    Picture { id: itemImage; anchors { fill: parent; margins: 14 } }
    Badge { id: badge; anchors { right: parent.right; bottom: parent.bottom; margins: -10 } color: Theme.plum }
}
