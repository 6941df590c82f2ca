import Plumtide.Kit

// The framework's own daily missions popup: the day's missions, one plain row each, and the time until they change.
PopUpWindow {
    View {
        type: "DailyMissionsPopupView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item missionItemsParent: list
        property Item timerTextField: timerText
    }

    PopUpFrame {
        id: frame

        objectName: "dailyMissionsPopup"
        anchors { centerIn: parent; verticalCenterOffset: 40 }
        width: 1120
        height: 780
        titleKey: "missions_title"

        Well { id: bed; anchors { fill: parent; margins: 22; topMargin: 40; bottomMargin: 96 } color: Theme.creamBed }
        ScrollView {
            anchors { fill: bed; margins: 12 }

            Column {
                id: list

                objectName: "missionList"
                width: bed.width - 24
                spacing: 14
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            height: 64
            spacing: 14

            Icon { y: 4; width: 56; height: 56; name: "clock" }
            BodyText { width: 250; height: 64; size: 30; align: Qt.AlignRight | Qt.AlignVCenter; color: Theme.plum; textKey: "missions_new_in" }
            Heading { id: timerText; objectName: "missionsTimeLeft"; width: 260; height: 64; size: 40; align: Qt.AlignLeft | Qt.AlignVCenter }
        }
    }
}
