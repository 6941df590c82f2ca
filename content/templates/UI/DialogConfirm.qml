import Plumtide.Kit

PopUpWindow {
    objectName: "dialog"

    View {
        type: "UI::DialogView"
        property Item closeWindowButton: frame.closeButton
        property Item titleText: frame.heading
        property var buttonItems: [first, second, third]
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: Math.max(1000, buttons.width + 150)
        height: Math.max(column.height + 220, 400)

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 100
            spacing: 36

            Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 190; height: 190; visible: false }
            BodyText {
                id: messageText

                objectName: "message"
                width: parent.width
                height: Math.min(implicitHeight, icon.visible ? 330 : 520)
                visible: text !== ""
                size: 42
                wrap: true
                rich: true
            }
            Column { id: blueprintRoot; anchors.horizontalCenter: parent.horizontalCenter; visible: false }
            Row {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30

                SlabButton { id: first; objectName: "first"; width: 380; color: Theme.go }
                SlabButton { id: second; objectName: "second"; width: 380 }
                SlabButton { id: third; objectName: "third"; width: 380; color: Theme.plum }
            }
        }
    }
}
