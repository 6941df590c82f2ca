import Plumtide.Kit

// The bubble over a utility item: the consumable that it makes, with a lock while the spot holds no such item. A tap
// opens it to show what a use costs and gives, with the button that uses it; left alone, it closes again.
Item {
    id: bubble

    objectName: "utilityBubble"

    View {
        type: "UtilityItemBubbleView"
        property Item openButton: openButton
        property Item lockImage: lock
        property Item currencyIcon: consumable
        property Item useButton: useButton
        property Item animator: animator
        property Item emittingTransform: consumable
        property Item costCurrencyView: cost
        property Item generatedCurrencyView: gain
        property real idleTimeForClose: 2.5
    }

    Item {
        id: hover
        y: -150

        // The details, which unfold above the bubble.
        Item {
            id: details

            y: -150
            opacity: 0
            scale: 0.4
            visible: opacity > 0.01

            Slab {
                x: -200; y: -110; width: 400; height: 220
                radius: 48
                color: Theme.cream
                lip: 10
                shadow: 12

                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
                    spacing: 10

                    Item {
                        id: cost
                        width: 130; height: 70
                        View { type: "CurrencyComponentView"; property Item currencyImage: costIcon; property Item currencyAmount: costAmount }
                        Picture { id: costIcon; x: 0; y: 3; width: 64; height: 64 }
                        BodyText { id: costAmount; objectName: "cost"; x: 68; y: 10; width: 62; height: 50; size: 34; align: Qt.AlignLeft | Qt.AlignVCenter }
                    }
                    Icon { name: "right"; width: 48; anchors.verticalCenter: parent.verticalCenter; opacity: 0.8 }
                    Item {
                        id: gain
                        width: 130; height: 70
                        View { type: "CurrencyComponentView"; property Item currencyImage: gainIcon; property Item currencyAmount: gainAmount }
                        Picture { id: gainIcon; x: 0; y: 3; width: 64; height: 64 }
                        BodyText { id: gainAmount; objectName: "gain"; x: 68; y: 10; width: 62; height: 50; size: 34; align: Qt.AlignLeft | Qt.AlignVCenter }
                    }
                }
                SlabButton {
                    id: useButton

                    objectName: "use"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
                    width: 260
                    height: 96
                    color: Theme.go
                    textKey: "btn_utility_use"
                    yieldsToDrag: true
                }
            }
        }

        Button {
            id: openButton

            objectName: "open"
            x: -66; y: -66; width: 132; height: 132
            yieldsToDrag: true

            View { type: "ButtonWithAudio"; optional: true }

            Slab {
                id: face
                anchors.fill: parent
                radius: width / 2
                color: Theme.cream
                lip: 8
                shadow: 10
                gloss: true
                scale: openButton.down ? 0.92 : 1
                Behavior on scale { NumberAnimation { duration: 90 } }

                Picture { id: consumable; objectName: "consumable"; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 84; height: 84 }
                Icon { id: lock; objectName: "lock"; name: "lock"; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } width: 54 }
            }
            Slab { x: 52; y: 120; width: 28; height: 28; radius: 14; color: Theme.cream; lip: 0; shadow: 0; outline: 4 }
        }
    }

    Tween { target: hover; property: "y"; from: -150; to: -166; duration: 1.1; ease: "InOutQuad"; loops: -1; yoyo: true; autoPlay: true; wholePixels: true }

    StateAnimator {
        id: animator

        parameters: ({ expanded: false })
        Clip { name: "Collapsed" }
        Clip {
            name: "Expanding"; when: animator.parameters.expanded
            Track { target: details; property: "opacity"; times: [0, 0.12]; values: [0, 1] }
            Track { target: details; property: "scale"; times: [0, 0.25]; values: [0.4, 1]; ease: "OutBack" }
            Track { target: face; property: "scale"; times: [0, 0.12, 0.25]; values: [1, 1.12, 1]; ease: "OutQuad" }
        }
        Clip {
            name: "Collapsing"; from: ["Expanding"]; when: !animator.parameters.expanded
            Track { target: details; property: "opacity"; times: [0, 0.18]; values: [1, 0] }
            Track { target: details; property: "scale"; times: [0, 0.2]; values: [1, 0.5]; ease: "InBack" }
        }
    }
}
