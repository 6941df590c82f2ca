import Plumtide.Kit

// The townspeople's errands for the day, one row each, and the time until they are new.
PopUpWindow {
    View {
        type: "PTDMissionsPopUpView"
        property Item closeWindowButton: frame.closeButton
        property Item closeButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item missionItemsParent: list
        property Item timerTextField: timerText
        property Item missionUpdateTimerContainer: timer
        property Item scalingLayoutGroup: list
        property Item graphicRaycaster: inputBlocker
    }

    PopUpFrame {
        id: frame

        objectName: "missionsPopUp"
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: 1300
        height: 860
        titleKey: "missions_title"

        Well { id: bed; anchors { fill: parent; margins: 22; topMargin: 40; bottomMargin: 96 } color: Theme.creamBed }
        ScrollView {
            anchors { fill: bed; margins: 12 }

            Column {
                id: list

                objectName: "missionList"
                width: bed.width - 24
                spacing: 18
            }
        }
        Item {
            id: timer

            objectName: "missionsTimer"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            width: 620
            height: 64

            Icon { x: 0; y: 4; width: 56; height: 56; name: "clock" }
            BodyText { x: 70; width: 250; height: 64; size: 30; align: Qt.AlignRight | Qt.AlignVCenter; color: Theme.plum; textKey: "missions_new_in" }
            Heading { id: timerText; objectName: "missionsTimeLeft"; x: 334; width: 286; height: 64; size: 40; align: Qt.AlignLeft | Qt.AlignVCenter }
        }
        TapBlocker { id: inputBlocker; anchors.fill: parent; visible: false }
    }
}
