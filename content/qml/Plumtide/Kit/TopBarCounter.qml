import Plumtide.Engine
import Plumtide.Kit

// One currency of the top bar. Energy shows the time until the next one below it.
Item {
    objectName: "counter"
    width: 300
    height: 88

    View {
        type: "TopBarCurrencyComponent"
        property Item animationTarget: currencyImage
        property Item scaleTransform: currencyImage
        property bool scaleOnIncrease: true
        property real scaleAmount: 0.25
    }

    Item {
        id: currencyInfoContainer

        anchors.fill: parent

        Well {
            id: timerComponentView

            objectName: "timer"
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 18; bottom: parent.bottom; bottomMargin: -22 }
            width: 130
            height: 52
            radius: 18
            color: Theme.plum

            View { type: "TimerComponentView" }
            BodyText {
                id: timerText

                anchors { fill: parent; topMargin: 18; leftMargin: 10; rightMargin: 10 }
                color: Theme.white
                size: 26

                View { type: "LocalizedText"; property string localizedKey: "lbl_energy_full" }
            }
        }
        Well { anchors { fill: parent; margins: 11; leftMargin: 36; rightMargin: 0 } color: Theme.ink; radius: height / 2 }
        BodyText {
            id: currencyAmount

            objectName: "amount"
            anchors { fill: parent; leftMargin: 94; rightMargin: addButton.visible ? 76 : 24 }
            align: Qt.AlignRight | Qt.AlignVCenter
            color: Theme.white
            size: 38
        }
        Picture { id: currencyImage; width: height; height: parent.height }

        IconButton { id: addButton; objectName: "add"; x: parent.width - 72; width: Theme.tapSize; icon: "plus"; color: Theme.go }
    }
}
