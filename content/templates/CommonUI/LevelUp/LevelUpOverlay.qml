import Plumtide.Kit

PopUpWindow {
    component Reward: Slab {
        width: 250
        height: 250
        scale: 0
        color: Theme.cream

        View { type: "CurrencyComponentView"; property Item currencyImage: image; property Item currencyAmount: amount }

        Picture { id: image; x: 55; y: 20; width: 140; height: 140 }
        BodyText { id: amount; x: 16; y: 164; width: 218; height: 60; size: 50 }
    }
    component Appear: Track { property real at; property: "scale"; times: [0, at, at + 0.3]; values: [0, 0, 1]; ease: "OutBack" }

    objectName: "levelUp"

    // It has no close button: the back key takes the gift, as the way on does.
    View { type: "PTDLevelUpPopUpView"; property var currencyComponentList: [first, second, third, fourth]; property Item backKeyButton: claimButton }

    StateAnimator {
        id: animator

        Clip {
            name: "Appear"
            Appear { target: medal; at: 0.05 }
            Appear { target: first; at: 0.5 }
            Appear { target: second; at: 0.75 }
            Appear { target: third; at: 1 }
            Appear { target: fourth; at: 1.25 }
            Cue { time: 0.8; event: "OnCurrencyTweenFinishedAnimating"; value: 0 }
            Cue { time: 1.05; event: "OnCurrencyTweenFinishedAnimating"; value: 1 }
            Cue { time: 1.3; event: "OnCurrencyTweenFinishedAnimating"; value: 2 }
            Cue { time: 1.55; event: "OnCurrencyTweenFinishedAnimating"; value: 3 }
        }
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 1200
        height: 900

        Item {
            id: medal

            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: width
            scale: 0

            Picture {
                anchors.centerIn: parent
                width: 900
                height: width
                source: "Effects/rays"
                Tween { property: "rotation"; from: 0; to: 360; duration: 24; ease: "Linear"; loops: -1; autoPlay: true }
            }
            Icon { anchors.fill: parent; name: "star" }
            Heading { id: levelText; objectName: "level"; anchors { centerIn: parent; verticalCenterOffset: 10 } width: 190; height: 150; size: 130 }
            Particles {
                anchors { fill: parent; margins: -120 }
                source: "Effects/sparkle"; autoPlay: true; rate: 12
                speed: Qt.point(0.1, 0.6); size: Qt.point(0.25, 0.6); spin: Qt.point(-90, 90); fadeOut: 0.7
            }
        }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: 720
            height: 128
            color: Theme.daub
            gloss: true

            Heading { anchors { fill: parent; margins: 14; bottomMargin: 24 } size: 72; textKey: "level_up_title" }
        }
        Row {
            objectName: "rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            spacing: 36

            Reward { id: first }
            Reward { id: second }
            Reward { id: third }
            Reward { id: fourth }
        }
        SlabButton {
            id: claimButton

            objectName: "claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 400
            color: Theme.go
            textKey: "level_up_claim"
        }
    }
}
