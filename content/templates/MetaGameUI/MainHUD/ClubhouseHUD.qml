import Plumtide.Kit

// The hub's screen: the top bar, and along the bottom the buttons to the features and the big one to the lobby.
Item {
    id: hud

    // A round button of the bottom bar, with its badge.
    component FeatureButton: IconButton {
        property alias marker: badgeHolder
        property alias captionKey: caption.textKey

        width: 132
        radius: width / 2
        color: Theme.plum

        Heading {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -18 }
            width: 170
            height: 40
            size: 28
        }
        Item {
            id: badgeHolder

            anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -8 }
            width: 52
            height: 52

            View { type: "NotificationMarkerComponent"; property Item markerHolder: badge; property Item markerText: badge.label }
            Badge { id: badge; objectName: "badge"; anchors.right: parent.right; visible: false }
        }
    }

    objectName: "clubhouseHud"
    anchors.fill: parent

    View {
        type: "ClubhouseHudView"
        property Item catalogMarker: catalogButton.marker
        property Item missionMarker: missionButton.marker
        property Item inboxMarker: inboxButton.marker
        property Item socialMarker: socialButton.marker
        property Item liveChatMarker: liveChatButton.marker
    }

    TopBar { id: topBarView }

    Item {
        id: bottomBar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 230

        Item {
            id: bottomBarContent

            width: parent.width
            height: parent.height

            Row {
                anchors { left: parent.left; leftMargin: 48; bottom: parent.bottom; bottomMargin: 64 }
                spacing: 34

                FeatureButton { id: inventoryButton; objectName: "inventory"; icon: "bag"; captionKey: "hud_inventory" }
                FeatureButton { id: catalogButton; objectName: "catalog"; icon: "menu"; captionKey: "hud_catalog" }
                FeatureButton { id: missionButton; objectName: "missions"; icon: "star"; captionKey: "hud_missions" }
                FeatureButton { id: socialButton; objectName: "friends"; icon: "heart"; captionKey: "hud_friends" }
                FeatureButton { id: inboxButton; objectName: "inbox"; icon: "mail"; captionKey: "hud_inbox" }
                FeatureButton { id: registrationButton; objectName: "registration"; icon: "gift"; captionKey: "hud_registration"; color: Theme.gold }
                FeatureButton { id: liveChatButton; objectName: "liveChat"; icon: "info"; captionKey: "hud_help"; color: Theme.action }
            }

            SlabButton {
                id: playButton

                objectName: "play"
                anchors { right: parent.right; rightMargin: 48; bottom: parent.bottom; bottomMargin: 40 }
                width: 400
                height: 150
                color: Theme.go
                textKey: "hud_play"
                textSize: 72
            }
        }

        StateAnimator {
            id: bottomBarAnimator

            parameters: ({ hidden: false })
            Clip { name: "Shown" }
            Clip {
                name: "Hidden"; when: bottomBarAnimator.parameters.hidden
                Track { target: bottomBarContent; property: "y"; times: [0, 0.25]; values: [0, 260]; ease: "InQuad" }
            }
            Clip {
                name: "Showing"; from: ["Hidden"]; when: !bottomBarAnimator.parameters.hidden
                Track { target: bottomBarContent; property: "y"; times: [0, 0.3]; values: [260, 0]; ease: "OutBack" }
            }
        }
    }
}
