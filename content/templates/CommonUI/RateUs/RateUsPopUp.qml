import Plumtide.Kit

PopUpWindow {
    component Star: Button {
        id: star

        width: 132
        height: width
        scale: down ? 0.88 : 1
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }

        View { type: "RateUsStar"; property Item starButton: star; property Item starObject: lit }
        View { type: "ButtonWithAudio" }

        Icon { anchors.fill: parent; name: "star"; tint: Theme.plum; opacity: 0.3 }
        Icon { id: lit; anchors.fill: parent; name: "star" }
    }

    objectName: "rateUs"

    View { type: "RateUsPopUpView"; property Item closeWindowButton: frame.closeButton }

    Picture {
        anchors { right: frame.left; rightMargin: -60; bottom: frame.bottom }
        z: 1
        width: 496
        height: 704
        source: "NPC/Characters/Poses/npcpose_devade_formal_thumbsup"
    }
    PopUpFrame {
        id: frame

        anchors { centerIn: parent; horizontalCenterOffset: 150 }
        titleKey: "rate_us_title"

        BodyText {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36 }
            height: 110
            size: 38
            wrap: true
            textKey: "rate_us_question"
        }
        Row {
            id: starsGroup

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 176 }
            spacing: 16

            View { type: "RateUsStarsGroup"; property var starList: [star1, star2, star3, star4, star5] }

            Star { id: star1; objectName: "star1" }
            Star { id: star2; objectName: "star2" }
            Star { id: star3; objectName: "star3" }
            Star { id: star4; objectName: "star4" }
            Star { id: star5; objectName: "star5" }
        }
        SlabButton {
            id: submitButton

            objectName: "submit"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 380
            color: Theme.go
            textKey: "rate_us_submit"
        }
    }
}
