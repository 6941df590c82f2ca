import Plumtide.Kit

// A market stall of the town: its offers side by side, how many trades to make at once, and the trade.
PopUpWindow {
    id: window

    component Offer: Item {
        id: offer

        width: 340
        height: 370

        View {
            type: "TownTradeSelectionOptionComponent"
            property Item giveCurrencyComponent: give
            property Item receiveCurrencyComponent: receive
            property Item saleHolder: sale
            property Item saleText: saleText
            property Item animator: animator
        }

        Slab {
            id: highlight

            anchors { fill: parent; margins: -14 }
            radius: 56
            color: Theme.gold
            lip: 0
            shadow: 0
            opacity: 0
        }
        Slab {
            id: card

            anchors.fill: parent
            radius: 44
            color: Theme.white

            BodyText { x: 0; y: 18; width: parent.width; height: 40; size: 28; color: Theme.plum; textKey: "town_trade_get" }
            Item {
                id: receive

                x: 40; y: 60; width: 260; height: 170
                View { type: "MultipliedCurrencyComponent"; property Item currencyImage: receiveIcon; property Item currencyAmount: receiveAmount }
                Picture { id: receiveIcon; anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120 }
                Heading { id: receiveAmount; objectName: "receiveAmount"; y: 118; width: parent.width; height: 52; size: 44; color: Theme.plum; outline: 0; drop: 0 }
            }
            Well {
                x: 30; y: 232; width: parent.width - 60; height: 116
                radius: 30

                BodyText { x: 0; y: 6; width: parent.width; height: 34; size: 26; color: Theme.plum; textKey: "town_trade_give" }
                Item {
                    id: give

                    x: 20; y: 40; width: parent.width - 40; height: 70
                    View { type: "MultipliedCurrencyComponent"; property Item currencyImage: giveIcon; property Item currencyAmount: giveAmount }
                    Picture { id: giveIcon; x: 10; y: 4; width: 62; height: 62 }
                    BodyText { id: giveAmount; objectName: "giveAmount"; x: 80; width: parent.width - 90; height: 70; size: 40; align: Qt.AlignLeft | Qt.AlignVCenter }
                }
            }
            Slab {
                id: soldOut

                anchors.fill: parent
                radius: 44
                color: Theme.disabled
                opacity: 0

                Heading { anchors { fill: parent; margins: 30 } size: 46; textKey: "town_trade_soldout"; rotation: -12 }
            }
        }
        Slab {
            id: sale

            // Above the card's first line, which a long tag would otherwise cover.
            anchors { right: parent.right; rightMargin: -20; top: parent.top; topMargin: -44 }
            width: Math.max(130, saleText.implicitWidth + 40)
            height: 62
            radius: 26
            lip: 6
            color: Theme.daub
            rotation: 8

            Heading {
                id: saleText

                objectName: "saleTag"
                anchors { fill: parent; margins: 6; bottomMargin: 12 }
                size: 30
                View { type: "LocalizedText"; property string localizedKey: "lbl_tag_off" }
            }
        }

        StateAnimator {
            id: animator

            parameters: ({active: false, unavailable: false})

            Clip {
                name: "Idle"; from: ["Idle", "Active", "Unavailable"]
                when: !animator.parameters.active && !animator.parameters.unavailable
                Track { target: offer; property: "scale"; times: [0, 0.15]; values: [offer.scale, 0.92]; ease: "OutQuad" }
                Track { target: highlight; property: "opacity"; values: [0] }
                Track { target: card; property: "opacity"; values: [1] }
            }
            Clip {
                name: "Active"; from: ["Idle", "Active", "Unavailable"]
                when: animator.parameters.active && !animator.parameters.unavailable
                Track { target: offer; property: "scale"; times: [0, 0.25]; values: [offer.scale, 1]; ease: "OutBack" }
                Track { target: highlight; property: "opacity"; times: [0, 0.2]; values: [0, 1] }
                Track { target: card; property: "opacity"; values: [1] }
            }
            Clip {
                name: "Unavailable"; from: ["Idle", "Active", "Unavailable"]
                when: animator.parameters.unavailable
                Track { target: offer; property: "scale"; times: [0, 0.15]; values: [offer.scale, 0.92]; ease: "OutQuad" }
                Track { target: highlight; property: "opacity"; values: [0] }
                Track { target: card; property: "opacity"; values: [0.6] }
            }
            Clip {
                name: "SoldOut"; trigger: "soldout"
                Track { target: soldOut; property: "opacity"; times: [0, 0.3]; values: [0, 0.85] }
                Track { target: offer; property: "scale"; values: [0.92] }
                Track { target: highlight; property: "opacity"; values: [0] }
                Track { target: sale; property: "opacity"; values: [0] }
            }
        }
    }

    objectName: "townTrade"

    View {
        type: "TownTradePopUpView"
        property Item closeWindowButton: close
        property Item closeButton: close
        property bool closeOnClickOutside: true
        property Item timerText: timerText
        property Item timerFillImage: timerFill
        property Item useTradeButton: useTrade
        property Item currentTradeAmountText: tradeCount
        property Item increaseTradeButton: increase
        property Item decreaseTradeButton: decrease
        property Item horizontalScroll: pager
        property var optionComponents: [offer0, offer1, offer2, offer3, offer4, offer5]
        property real speechBubbleShowTime: 3
        property Item speechBubbleTransform: tip
    }

    Slab {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 1320
        height: 800
        radius: 52
        lip: 16
        shadow: 18

        TapBlocker {}
        Well {
            id: face

            anchors { fill: parent; margins: 26; topMargin: 76; bottomMargin: 40 }
            color: Theme.cream
            radius: 32

            Pager {
                id: pager

                objectName: "offers"
                // Reaching above the cards, the pager leaves room for their tags, which it would cut off.
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: -26 }
                height: 460
                pageWidth: 340
                spacing: 40
                // The offers take no tap of their own: a tap on one beside the middle chooses it, as a swipe would.
                turnsOnTap: true

                Item { width: 340; height: 460; Offer { id: offer0; objectName: "offer0"; y: 70 } }
                Item { width: 340; height: 460; Offer { id: offer1; objectName: "offer1"; y: 70 } }
                Item { width: 340; height: 460; Offer { id: offer2; objectName: "offer2"; y: 70 } }
                Item { width: 340; height: 460; Offer { id: offer3; objectName: "offer3"; y: 70 } }
                Item { width: 340; height: 460; Offer { id: offer4; objectName: "offer4"; y: 70 } }
                Item { width: 340; height: 460; Offer { id: offer5; objectName: "offer5"; y: 70 } }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: pager.bottom; topMargin: 14 }
                spacing: 30

                IconButton { id: decrease; objectName: "decrease"; icon: "left"; anchors.verticalCenter: parent.verticalCenter }
                Well {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 170
                    height: 96
                    radius: 30
                    Heading { id: tradeCount; objectName: "tradeCount"; anchors { fill: parent; margins: 8 } size: 54; color: Theme.plum; outline: 0; drop: 0 }
                }
                IconButton { id: increase; objectName: "increase"; icon: "right"; anchors.verticalCenter: parent.verticalCenter }
                Item { width: 30; height: 1 }
                SlabButton {
                    id: useTrade

                    objectName: "useTrade"
                    width: 360
                    height: 120
                    color: Theme.go
                    textKey: "town_trade_use"
                    textSize: 54
                }
            }
            Item {
                id: timer

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 440
                height: 64

                Well { x: 60; y: 10; width: 380; height: 44; radius: 22
                    Picture { id: timerFill; anchors { fill: parent; margins: 5 } source: "Effects/bar"; mode: Picture.Stretch; fill: Picture.Horizontal; tint: Theme.gold }
                    BodyText { id: timerText; objectName: "timerText"; anchors.fill: parent; size: 28 }
                }
                Icon { x: 0; y: 0; width: 64; height: 64; name: "clock" }
            }
            Slab {
                id: tip

                // In the corner beside the timer, below the trade: clear of the offers' prices.
                objectName: "currencyTip"
                anchors { right: parent.right; rightMargin: 6; bottom: parent.bottom; bottomMargin: 2 }
                width: 398
                height: 112
                radius: 36
                color: Theme.white
                visible: false

                BodyText { anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 4; bottomMargin: 10 } wrap: true; size: 28; textKey: "town_trade_tip" }
            }
        }
        Item {
            anchors.fill: parent

            View { type: "WindowChrome" }
            Slab {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
                width: 520
                height: 108
                color: Theme.daub
                gloss: true
                Heading { anchors { fill: parent; leftMargin: 36; rightMargin: 36; bottomMargin: 12 } textKey: "town_trade_title" }
            }
            CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: -22 } }
        }
    }
}
