import Plumtide.Kit

// The frame of rewards just received: an icon, the rewards in rows of six, and the button that closes it. Between
// them it leaves the room of the game's other dialogs, and it grows with the rows so that the button never meets them.
PopUpFrame {
    id: frame

    property alias iconName: icon.name
    readonly property Item itemContainer: grid
    readonly property Item button: closeButton

    anchors.centerIn: parent
    width: Math.max(900, grid.width + 160)
    height: column.height + 220
    closable: false

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 36

        Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 80 }
        // The rewards come one by one: a row keeps the height of one until they do.
        Item {
            objectName: "rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            width: grid.width
            height: Math.max(grid.height, 260)

            Grid { id: grid; anchors.horizontalCenter: parent.horizontalCenter; columns: 6; spacing: 24 }
        }
        SlabButton {
            id: closeButton
            objectName: "close"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.go
            textKey: "reward_list_close"
        }
    }
}
