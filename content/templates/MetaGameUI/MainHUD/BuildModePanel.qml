import Plumtide.Kit

// Build mode over the hub: the swap menu that rises from the bottom while it lasts, and the ring that fills while a
// piece of furniture is held.
Item {
    id: buildMode

    // 0 while build mode is off, 1 while the menu is up; the HUD moves its own bottom bar away by it.
    property real shown: 0

    anchors.fill: parent

    View {
        type: "BuildModeView"
        property Item itemSwapMenu: swapMenu
        property Item buildModeAnimator: buildModeAnimator
        property Item longPressIndicator: pressRing
        property Item longPressIndicatorImage: pressFill
        property var longPressIndicatorTweens: [pressGrow, pressFade]
        property real buildModeZoomSize: 4.5
        property real defaultZoomSize: 5
    }

    // A button at the side of the menu, round and with an icon.
    component SideButton: IconButton {
        width: 112
        radius: width / 2
    }

    Item {
        id: pressRing

        objectName: "buildModeHold"
        width: 170
        height: 170
        visible: false
        opacity: 0
        scale: 0.4

        Picture { anchors { fill: parent; margins: -8 } source: "Icons/ring"; tint: Theme.ink }
        Picture { anchors.fill: parent; source: "Icons/ring"; tint: Theme.night; opacity: 0.6 }
        Picture { id: pressFill; anchors.fill: parent; source: "Icons/ring"; tint: Theme.gold; fill: Picture.Radial; fillAmount: 0 }
        Icon { anchors.centerIn: parent; name: "build"; width: 76 }

        Tween { id: pressGrow; target: pressRing; property: "scale"; from: 0.4; to: 1; duration: 0.25; ease: "OutBack" }
        Tween { id: pressFade; target: pressRing; property: "opacity"; from: 0; to: 1; duration: 0.2 }
    }

    Item {
        id: swapMenu

        objectName: "swapMenu"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24 - (1 - buildMode.shown) * 420 }
        height: 360
        visible: buildMode.shown > 0

        View {
            type: "ItemSwapMenuView"
            property Item itemComponentContainer: entries
            property Item toggleGroup: toggleGroup
            property Item itemMenuContainer: itemMenu
            property Item leftArrowButton: leftArrow
            property Item rightArrowButton: rightArrow
            property Item confirmButton: confirm
            property Item denyButton: deny
            property Item showItemsButton: showItems
            property color lockedItemColor: Theme.night
            property color shadowItemColor: Qt.rgba(0.2, 0.2, 0.2, 0.5)
            property Item locationText: locationName
            property Item locationImage: locationIcon
            property var colorableGraphics: [locationBed]
            property string deliverySprite: "Icons/gift"
        }

        ToggleGroup { id: toggleGroup }

        Slab {
            id: panel

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(parent.width - 48, 1700)
            height: 250
            color: Theme.plum
            radius: 48
            lip: 14

            Item {
                id: itemMenu

                anchors { left: parent.left; right: actions.left; top: parent.top; bottom: parent.bottom; leftMargin: 28; rightMargin: 16; bottomMargin: 14 }

                SideButton { id: leftArrow; objectName: "swapMenuLeft"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } icon: "left"; color: Theme.action }
                Item {
                    anchors { left: leftArrow.right; right: rightArrow.left; top: parent.top; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }

                    Row {
                        id: entries

                        objectName: "swapMenuEntries"
                        anchors.centerIn: parent
                        spacing: 18
                    }
                }
                SideButton { id: rightArrow; objectName: "swapMenuRight"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "right"; color: Theme.action }
            }

            Column {
                id: actions

                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 28; verticalCenterOffset: -7 }
                spacing: 14

                SlabButton { id: confirm; objectName: "swapMenuConfirm"; width: 290; height: 100; color: Theme.go; icon: "check"; textKey: "btn_done"; textSize: 36 }
                SlabButton { id: deny; objectName: "swapMenuDeny"; width: 290; height: 86; color: Theme.danger; icon: "close"; textKey: "btn_cancel"; textSize: 32 }
            }

            SlabButton {
                id: showItems

                objectName: "swapMenuShowItems"
                anchors { centerIn: parent; verticalCenterOffset: -7 }
                width: 460
                height: 120
                visible: false
                color: Theme.gold
                icon: "build"
                textKey: "btn_show_items"
                textSize: 44
            }
        }

        Item {
            id: locationTab

            anchors { left: panel.left; leftMargin: 56; bottom: panel.top; bottomMargin: -26 }
            width: Math.min(locationRow.implicitWidth + 56, 720)
            height: 96

            // Tinted with the colour of the room; what lies on it keeps its own.
            Slab { id: locationBed; anchors.fill: parent; color: Theme.white; radius: 36; lip: 10; shadow: 6 }
            Row {
                id: locationRow

                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter; verticalCenterOffset: -5 }
                spacing: 14

                Picture { id: locationIcon; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
                Heading { id: locationName; objectName: "swapMenuLocation"; anchors.verticalCenter: parent.verticalCenter; height: 60; size: 40 }
            }
        }
    }

    StateAnimator {
        id: buildModeAnimator

        parameters: ({ buildmode: false })
        Clip { name: "Off" }
        Clip {
            name: "On"; when: buildModeAnimator.parameters.buildmode
            Track { target: buildMode; property: "shown"; times: [0, 0.3]; values: [0, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Leaving"; from: ["On"]; when: !buildModeAnimator.parameters.buildmode; next: "Off"
            Track { target: buildMode; property: "shown"; times: [0, 0.25]; values: [1, 0]; ease: "InQuad" }
        }
    }
}
