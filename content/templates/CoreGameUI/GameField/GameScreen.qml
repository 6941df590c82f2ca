import Plumtide.Kit
import "PowerUps"
import "Bags"
import "Ranking"

// The round: the called balls along the top, the cards on their cream beds, the counters at the sides.
Item {
    id: screen

    objectName: "gameScreen"
    anchors.fill: parent

    View {
        type: "GameScreenView"
        property var cardViewContainers: [slot0, slot1, slot2]
        property Item powerUpView: powerUpMeter
        property Item highScoreView: highScores
        property Item rewardBagManager: rewardBags
        property Item patternVisualizerView: patternVisualizer
        property real alertTriggerFactor: 0.15
        property real daubAssistRangeInch: 0.35
    }

    Picture { id: backgroundImage; anchors.fill: parent; source: "Backdrop/dusk"; mode: Picture.Cover }
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height * 0.16; color: Theme.sea }
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height * 0.16 - 14; color: Theme.deepSea; opacity: 0.35 }

    // The cards stand side by side, as large as the room between the panels allows.
    Item {
        id: cardArea

        readonly property int shown: (slot0.visible ? 1 : 0) + (slot1.visible ? 1 : 0) + (slot2.visible ? 1 : 0)
        readonly property real pitch: 640
        readonly property real fit: Math.min(1.15, height / 800, width / (Math.max(shown, 1) * pitch))

        anchors { left: parent.left; leftMargin: 290; right: parent.right; rightMargin: 290; top: parent.top; topMargin: 215; bottom: parent.bottom; bottomMargin: 18 }

        Item { id: slot0; objectName: "cardSlot0"; width: 600; height: 790; scale: cardArea.fit; x: cardArea.width / 2 - width / 2 + (0 - (cardArea.shown - 1) / 2) * cardArea.pitch * cardArea.fit; y: cardArea.height / 2 - height / 2 }
        Item { id: slot1; objectName: "cardSlot1"; width: 600; height: 790; scale: cardArea.fit; x: cardArea.width / 2 - width / 2 + (1 - (cardArea.shown - 1) / 2) * cardArea.pitch * cardArea.fit; y: cardArea.height / 2 - height / 2 }
        Item { id: slot2; objectName: "cardSlot2"; width: 600; height: 790; scale: cardArea.fit; x: cardArea.width / 2 - width / 2 + (2 - (cardArea.shown - 1) / 2) * cardArea.pitch * cardArea.fit; y: cardArea.height / 2 - height / 2 }

        Item {
            id: interactionBlocker
            objectName: "blocker"
            anchors.fill: parent
            visible: false
            TapBlocker {}
        }
    }

    IconButton { id: backButton; objectName: "menu"; x: 40; y: 36; width: 112; icon: "menu" }

    // The called balls: the newest rolls down the chute at the right end of the rail.
    // The rail starts clear of the menu button, and its chute rises clear of the player count. The rail lies wholly on
    // the screen, level with the counters.
    BallDispenser { id: dispenser; x: 290; y: -95 }

    // How many bingos the round has left, and how many play. The power-up meter takes the corner to their right.
    Slab {
        id: bingosLeft

        objectName: "bingosLeft"
        anchors { right: parent.right; rightMargin: 290; top: parent.top; topMargin: 30 }
        width: 270
        height: 150
        color: Theme.plum

        Item {
            id: bingoAmountCounter
            objectName: "bingoCounter"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 3 * 56
            height: 96

            View { type: "RollingCounterComponent"; property var numberComponents: [digit0, digit1, digit2] }
            Row {
                RollingDigit { id: digit2 }
                RollingDigit { id: digit1 }
                RollingDigit { id: digit0 }
            }
        }
        Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 } width: parent.width - 30; height: 40; size: 30; textKey: "lbl_roundscreen_bingosleft" }
    }
    Slab {
        objectName: "players"
        anchors { right: bingosLeft.left; rightMargin: 18; top: bingosLeft.top }
        width: 190
        height: 150
        color: Theme.night

        Heading { id: playerAmountText; objectName: "playerCount"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 150; height: 80; size: 64; color: Theme.gold; text: "0" }
        Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 } width: parent.width - 24; height: 40; size: 28; textKey: "lbl_roundscreen_players" }
    }

    // The power-up meter in the upper right corner, the reward bags below it, and the winners down the left side.
    PowerUpMeter { id: powerUpMeter; anchors { right: parent.right; rightMargin: 35; top: parent.top; topMargin: 20 } }
    RewardBags {
        id: rewardBags
        x: parent.width - 145; y: 300
        rotation: -90
        scale: 0.8
        elementWidth: 205
        initialElementDistance: 110
        badgePlace: Qt.point(-20, -230)
    }
    HighScores { id: highScores; x: 145 - width / 2; y: 560 - height / 2; rotation: 90 }
    PatternVisualizer { id: patternVisualizer }

    Item { id: rewardContainer; anchors.fill: parent }
    Item { id: animationContainer; anchors.fill: parent }

    StateAnimator {
        id: alertAnimator

        Clip { name: "Calm" }
        Clip {
            name: "Alert"; trigger: "alert"
            Track { target: bingosLeft; property: "scale"; times: [0, 0.15, 0.3, 0.45, 0.6]; values: [1, 1.15, 1, 1.15, 1]; ease: "OutQuad" }
        }
    }
}
