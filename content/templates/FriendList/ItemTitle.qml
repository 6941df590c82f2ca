import Plumtide.Kit

// The title above a list of users.
Item {
    width: parent ? parent.width : 1160
    height: 64

    View { type: "UserListTitle" }

    // Plain plum on the cream face: an outline of its own colour would blur the letters into one another.
    BodyText {
        id: titleText
        objectName: "title"
        anchors { fill: parent; leftMargin: 12 }
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 36
        color: Theme.plum
    }
}
