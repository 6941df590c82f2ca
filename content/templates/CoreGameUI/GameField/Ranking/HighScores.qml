import Plumtide.Kit

// Who has won the round's bingos: the first in a large portrait with a crown, the later ones in a strip beside it,
// and the player's own below the strip once they are pushed along.
Item {
    id: highScores

    objectName: "highScores"
    width: 640
    height: 200

    View { type: "HighScoreComponentView" }

    // Only once somebody has won.
    Slab { x: 0; y: 10; width: parent.width; height: 180; color: Theme.night; radius: 40; lip: 8; opacity: 0.85; visible: firstPlacePortrait.visible }

    Item {
        property real upright: -highScores.rotation
        x: 20; y: 36; width: 130; height: 130
        WinnerPortrait {
            id: firstPlacePortrait
            objectName: "firstPlace"
            anchors.fill: parent
            ring: Theme.gold
            rankSize: 30
            Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -22 } width: 64; height: 64; name: "star"; rotation: -highScores.rotation }
        }
    }

    Item {
        id: listRectTransform
        objectName: "strip"
        property real upright: -highScores.rotation
        // It shrinks towards the right as the player's own bingos move aside.
        property point pivot: Qt.point(1, 0.5)
        x: 170; y: 24; width: 450; height: 150
        clip: true
    }
    Item {
        id: playerBingosRectTransform
        objectName: "ownBingos"
        property real upright: -highScores.rotation
        x: 170; y: 24; width: 450; height: 150
    }

    WinnerPortrait {
        id: smallPortrait
        visible: false
    }
}
