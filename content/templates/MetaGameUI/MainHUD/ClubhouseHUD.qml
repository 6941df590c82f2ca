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
            Badge { id: badge; objectName: "marker"; anchors.right: parent.right; visible: false }
        }
    }

    // A place of the compass's panel: the picture of the area and its name. The place on screen now is marked as where
    // the player is; a part of the town that is not open yet is grey, with a lock.
    component CompassLocation: Item {
        id: location

        property int areaId
        property alias icon: picture.source
        property alias captionKey: caption.textKey

        width: 170
        height: 190

        View {
            type: "CompassLocationButtonComponent"
            property Item indicatorButton: button
            property Item indicatorIcon: picture
            property Item hereMarker: hereMarker
            property Item lockMarker: lockMarker
            property int townAreaId: location.areaId
        }

        Button {
            id: button

            objectName: "area" + location.areaId
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 150
            height: 150

            Slab {
                anchors.fill: parent
                radius: 44
                color: lockMarker.visible ? Theme.disabled : hereMarker.visible ? Theme.gold : Theme.cream
                lip: 12
                light: 0.2
                gloss: true
                scale: button.down ? 0.93 : 1
                Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

                Picture { id: picture; anchors { fill: parent; margins: 16; bottomMargin: 28 } opacity: lockMarker.visible ? 0.45 : 1 }
            }
            Icon { id: lockMarker; objectName: "locked"; anchors { right: parent.right; rightMargin: -12; bottom: parent.bottom; bottomMargin: 8 } width: 56; name: "lock"; visible: false }
            // A tag over the place: the camera is there.
            Slab {
                id: hereMarker

                objectName: "here"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -18 }
                width: 164
                height: 40
                radius: 18
                color: Theme.daub
                outline: 4
                lip: 0
                shadow: 0
                visible: false

                Heading { anchors { fill: parent; margins: 4 } size: 24; minimumSize: 16; textKey: "lbl_compass_here" }
            }
        }
        Heading {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 176
            height: 44
            size: 28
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

    // The furniture of an opened box shows over the world, in a row in the middle of the screen.
    Item {
        id: unBoxingView

        objectName: "unboxing"
        anchors.fill: parent

        View { type: "UnBoxingView"; property int maxItemShowing: 30 }

        Flow {
            id: clubItemContainer

            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
            width: Math.min(Math.max(children.length, 1) * 224, parent.width - 160)
            spacing: 14
        }
    }

    TopBar { id: topBarView }

    // The bottom bar makes way for build mode's menu.
    BuildModePanel { id: buildModeView }

    Item {
        id: bottomBar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -260 * buildModeView.shown }
        height: 230

        Item {
            id: bottomBarContent

            width: parent.width
            height: parent.height

            Row {
                anchors { left: parent.left; leftMargin: 48; bottom: parent.bottom; bottomMargin: 64 }
                spacing: 34

                FeatureButton { id: inventoryButton; objectName: "inventory"; icon: "bag"; captionKey: "hud_inventory" }
                FeatureButton {
                    id: catalogButton
                    objectName: "catalog"
                    icon: "book"
                    captionKey: "hud_catalog"
                    // Fades in, when a tutorial first shows it.
                    View { type: "FXGrayScale"; property real effectAmount: 0 }
                }
                FeatureButton {
                    id: missionButton
                    objectName: "missions"
                    icon: "star"
                    captionKey: "hud_missions"
                    // Fades in, when a tutorial first shows it.
                    View { type: "FXGrayScale"; property real effectAmount: 0 }
                }
                FeatureButton { id: socialButton; objectName: "friends"; icon: "heart"; captionKey: "hud_friends" }
                FeatureButton { id: inboxButton; objectName: "inbox"; icon: "mail"; captionKey: "hud_inbox" }
                FeatureButton { id: registrationButton; objectName: "registration"; icon: "gift"; captionKey: "hud_registration"; color: Theme.gold }
                FeatureButton { id: liveChatButton; objectName: "liveChat"; icon: "info"; captionKey: "hud_help"; color: Theme.action }
            }

            // The compass: the icon of the area in view, and a panel of the town's areas to travel to.
            Item {
                id: compassView

                objectName: "compass"
                // It leaves with the bottom bar while build mode's menu is up, whose corner it would cover; none of
                // its areas can be chosen then.
                anchors { right: parent.right; rightMargin: 60; bottom: playButton.top; bottomMargin: 36 - 160 * buildModeView.shown }
                width: 132
                height: 132

                View {
                    type: "CompassView"
                    property Item buildModeAnimator: compassAnimator
                    property Item compassButton: compassButton
                    property Item compassIndicator: compassIndicator
                    property var compassLocationButtons: [area1, area101, area200, area201, area300, area301]
                }

                Slab {
                    id: locations

                    objectName: "locations"
                    transformOrigin: Item.BottomRight
                    anchors { right: compassButton.left; rightMargin: 24; bottom: compassButton.bottom }
                    width: 3 * 180 + 56
                    height: 2 * 196 + 110
                    color: Theme.plum
                    opacity: 0
                    visible: opacity > 0.01

                    Heading {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                        width: parent.width - 60
                        height: 60
                        size: 40
                        textKey: "lbl_compass_title"
                    }
                    Grid {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                        columns: 3
                        spacing: 10

                        CompassLocation { id: area1; areaId: 1; icon: "BaseWorldSprites/Props/gateway"; captionKey: "section_name_clubhouse" }
                        CompassLocation { id: area101; areaId: 101; icon: "BaseWorldSprites/Buildings/grocer"; captionKey: "section_name_market" }
                        CompassLocation { id: area200; areaId: 200; icon: "BaseWorldSprites/Buildings/town_hall"; captionKey: "section_name_plaza" }
                        CompassLocation { id: area201; areaId: 201; icon: "BaseWorldSprites/Buildings/mansion"; captionKey: "section_name_mansion" }
                        CompassLocation { id: area300; areaId: 300; icon: "BaseWorldSprites/Buildings/bakery"; captionKey: "section_name_mainstreet" }
                        CompassLocation { id: area301; areaId: 301; icon: "BaseWorldSprites/Buildings/pet_hotel"; captionKey: "section_name_pethotel" }
                    }
                }

                IconButton {
                    id: compassButton

                    objectName: "compassButton"
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.plum
                    icon: "compass"
                }
                Well {
                    anchors { left: parent.left; bottom: parent.bottom; leftMargin: -14; bottomMargin: -10 }
                    width: 70
                    height: 70
                    radius: 35
                    color: Theme.cream

                    Picture { id: compassIndicator; objectName: "compassIndicator"; anchors { fill: parent; margins: 8 } source: "BaseWorldSprites/Props/gateway" }
                }

                StateAnimator {
                    id: compassAnimator

                    parameters: ({ locations: false })
                    Clip { name: "Closed" }
                    Clip {
                        name: "Open"; when: compassAnimator.parameters.locations
                        Track { target: locations; property: "opacity"; times: [0, 0.12]; values: [0, 1] }
                        Track { target: locations; property: "scale"; times: [0, 0.25]; values: [0.5, 1]; ease: "OutBack" }
                    }
                    Clip {
                        name: "Closing"; from: ["Open"]; when: !compassAnimator.parameters.locations
                        Track { target: locations; property: "opacity"; times: [0, 0.15]; values: [1, 0] }
                        Track { target: locations; property: "scale"; times: [0, 0.15]; values: [1, 0.6]; ease: "InQuad" }
                    }
                }
            }

            // Devade's hint of what to do next, above the feature buttons; it shows a few seconds into the hub.
            Item {
                id: earlyGameHint

                anchors { left: parent.left; leftMargin: 48; bottom: parent.top; bottomMargin: 16 }
                width: 700
                height: 150
                // Build mode's menu takes the place it would come down to. While the tutorial keeps the catalog
                // from the player, Devade's own stories lead the way instead.
                visible: opacity > 0.01 && buildModeView.shown === 0 && catalogButton.visible

                View {
                    type: "EarlyGameHintController"
                    property Item bubbleContainer: hintButton
                    property Item bubbleText: hintText
                    property Item bubbleButton: hintButton
                    property Item animator: hintAnimator
                }

                // Hidden, and so no obstacle to the map, until Devade has something to say.
                Button {
                    id: hintButton

                    objectName: "earlyGameHint"
                    anchors.fill: parent
                    visible: false
                    scale: down ? 0.95 : 1
                    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

                    View { type: "ButtonWithAudio" }

                    Well {
                        anchors { left: portrait.right; leftMargin: -10; verticalCenter: portrait.verticalCenter }
                        width: 40
                        height: width
                        radius: 6
                        rotation: 45
                        color: Theme.white
                    }
                    Slab {
                        anchors { left: portrait.right; leftMargin: 14; right: parent.right; top: parent.top; bottom: parent.bottom }
                        color: Theme.white
                        radius: 28
                        lip: 6

                        BodyText {
                            id: hintText

                            objectName: "earlyGameHintText"
                            anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 14; bottomMargin: 20 }
                            size: 30
                            wrap: true
                            rich: true
                        }
                    }
                    Well {
                        id: portrait

                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: 140
                        height: width
                        radius: width / 2
                        color: Theme.cream

                        Picture { anchors { fill: parent; margins: 6 } radius: width / 2; source: "NPC/Characters/Portraits/npc_devade" }
                    }
                }

                StateAnimator {
                    id: hintAnimator

                    Clip {
                        name: "Waiting"
                        // Three seconds of the hub before Devade speaks up.
                        Track { target: hintButton; property: "opacity"; times: [0, 3]; values: [1, 1] }
                        Cue { time: 3; event: "TriggerSpeechBubble" }
                    }
                }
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
                Track { target: earlyGameHint; property: "opacity"; times: [0, 0.15]; values: [1, 0] }
            }
            Clip {
                name: "Showing"; from: ["Hidden"]; when: !bottomBarAnimator.parameters.hidden
                Track { target: bottomBarContent; property: "y"; times: [0, 0.3]; values: [260, 0]; ease: "OutBack" }
                Track { target: earlyGameHint; property: "opacity"; times: [0, 0.3]; values: [0, 1] }
            }
        }
    }
}
