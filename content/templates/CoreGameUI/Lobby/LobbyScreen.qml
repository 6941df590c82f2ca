import Plumtide.Kit

// The lobby: the mode and its cards in the middle, the power-ups on the left, the party on the right.
Item {
    id: screen

    component Panel: Slab { color: Theme.plum; radius: 46; lip: 14 }
    component Caption: Heading { height: 64; size: 40 }
    component PackPage: LobbyCardPack {}
    // A dot of the pattern card stands on its own cell, so that hiding the others does not move it.
    component Dot: Rectangle {
        property int cell
        x: cell % 5 * 36; y: Math.floor(cell / 5) * 36; width: 30; height: 30; radius: 15
        color: Theme.daub; border.color: Theme.ink; border.width: 3
    }
    component Price: Item {
        property alias image: priceImage
        property alias label: priceAmount
        width: 240; height: 64
        View { type: "CurrencyComponentView"; property Item currencyImage: priceImage; property Item currencyAmount: priceAmount }
        Well { anchors { fill: parent; leftMargin: 28 } color: Theme.ink; radius: height / 2 }
        BodyText { id: priceAmount; anchors { fill: parent; leftMargin: 72; rightMargin: 20 } align: Qt.AlignRight | Qt.AlignVCenter; color: Theme.white; size: 34 }
        Picture { id: priceImage; width: 64; height: 64 }
    }
    component PowerUpSlot: Item {
        id: slot

        property alias animation: slotAnimator
        width: 340
        height: 130

        View {
            type: "PowerUpComponent"
            property Item coverImage: cover
            property Item noPowerUpObject: empty
            property Item animationComponent: animationItem
            property Item title: titleLabel
            property var rarityContainers: [common, rare, epic, legendary]
            property Item powerUpButton: tapArea
        }
        Item {
            id: animationItem
            View { type: "PowerUpAnimationComponent"; property Item animator: slotAnimator }
        }
        StateAnimator {
            id: slotAnimator

            Clip { name: "Idle" }
            Clip {
                name: "Roll"; trigger: "roll"
                Track { target: icon; property: "rotation"; times: [0, 0.5]; values: [0, 720]; ease: "OutCubic" }
                Track { target: icon; property: "scale"; times: [0, 0.25, 0.5, 0.7]; values: [1, 0.2, 0.2, 1]; ease: "OutBack" }
                Cue { time: 0.35; event: "OnSwitchTriggered" }
            }
            Clip {
                name: "Skip"; trigger: "skip"
                Track { target: icon; property: "scale"; times: [0, 0.01]; values: [1, 1] }
            }
        }
        Button {
            id: tapArea
            anchors.fill: parent

            Well { anchors.fill: parent; color: Theme.night; radius: 36 }
            Slab { id: common; anchors.fill: parent; color: Theme.disabled; radius: 36; lip: 8; shadow: 0; visible: false }
            Slab { id: rare; anchors.fill: parent; color: Theme.action; radius: 36; lip: 8; shadow: 0; visible: false; gloss: true }
            Slab { id: epic; anchors.fill: parent; color: "#9B59E8"; radius: 36; lip: 8; shadow: 0; visible: false; gloss: true }
            Slab { id: legendary; anchors.fill: parent; color: Theme.gold; radius: 36; lip: 8; shadow: 0; visible: false; gloss: true }
            Item {
                id: icon
                x: 12; y: 12; width: 106; height: 106
                Picture { id: cover; anchors.fill: parent; visible: false }
                Item {
                    id: empty
                    anchors.fill: parent
                    Slab { anchors.fill: parent; radius: 53; color: Theme.dusk; lip: 0; shadow: 0; outline: 4 }
                    Heading { anchors.centerIn: parent; text: "?"; size: 72 }
                }
            }
            Heading {
                id: titleLabel
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 128; rightMargin: 14 }
                height: 110
                size: 34
                wrap: true
                View { type: "LocalizedText"; property string localizedKey: "lbl_powerup_none" }
            }
        }
    }
    component ModeButton: Item {
        id: modePanel

        property string identifier
        property color color: Theme.action
        // Two rows of them fit the frame over the carousel with room to spare.
        width: 430
        height: 250

        View {
            type: "GameModePanel"
            property string gameModeIdentifier: modePanel.identifier
            property Item selectButton: modeButton
            property Item lockedObject: lockedCover
            property Item nameText: modeName
            property Item descriptionText: modeDescription
            property Item lockedLevelText: lockedLevel
        }
        Button {
            id: modeButton
            objectName: "mode_" + modePanel.identifier.split(/[^A-Za-z]/)[0]
            anchors.fill: parent
            scale: down ? 0.95 : 1
            Behavior on scale { NumberAnimation { duration: 120 } }

            Slab { anchors.fill: parent; color: modePanel.color; radius: 40; gloss: true }
            Heading {
                id: modeName
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22; topMargin: 16 }
                height: 70
                size: 44
                View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade" }
            }
            BodyText {
                id: modeDescription
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 22; topMargin: 88; bottomMargin: 24 }
                color: Theme.white
                size: 27
                wrap: true
                View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade_desc" }
            }
            Item {
                id: lockedCover
                anchors.fill: parent
                visible: false
                Slab { anchors.fill: parent; color: Theme.ink; opacity: 0.7; radius: 40; lip: 0; shadow: 0; outline: 0 }
                Row {
                    anchors.centerIn: parent
                    spacing: 12
                    Icon { name: "lock"; width: 90 }
                    Heading { textKey: "lbl_level"; size: 44; anchors.verticalCenter: parent.verticalCenter }
                    Heading { id: lockedLevel; size: 44; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
    component FriendSlot: Item {
        width: 120
        height: 150
        Well {
            objectName: "placeholder"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            width: 104
            height: 104
            radius: 52
            color: Theme.night
            Icon { anchors.centerIn: parent; name: "heart"; width: 56; opacity: 0.35 }
        }
    }

    // On a screen taller than the reference, as at 4:3, the panels keep to the middle of it.
    readonly property real extraHeight: Math.max(0, (height - 1080) / 2)

    objectName: "lobby"
    anchors.fill: parent

    View {
        type: "LobbyScreenView"
        property Item topBarView: topBar
        property Item matchStartingText: matchStarting
    }

    StateAnimator {
        id: gameModeAnimator
        parameters: ({ gamemode: 0 })
        Clip { name: "Mode" }
    }
    StateAnimator {
        id: overviewAnimator
        parameters: ({ matchmaking: false })
        Clip { name: "Lobby"; when: !overviewAnimator.parameters.matchmaking }
        Clip {
            name: "Matchmaking"; when: overviewAnimator.parameters.matchmaking
            Track { target: countdown; property: "scale"; times: [0, 0.35]; values: [0, 1]; ease: "OutBack" }
        }
    }

    Backdrop { id: backdrop }
    Picture { id: mainBackground; anchors.fill: parent; mode: Picture.Cover; source: "Backdrop/dusk" }
    Picture { id: changingBackground; anchors.fill: parent; mode: Picture.Cover; visible: false }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#8847206B" }
            GradientStop { position: 0.6; color: "#3347206B" }
            GradientStop { position: 1; color: "#0047206B" }
        }
    }

    // The mode's host, until the power-ups take the place.
    Picture {
        id: gameModeHost
        objectName: "host"
        readonly property var poses: ["devade_formal_thumbsup", "cookie", "donna", "gio"]
        anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 170 + screen.extraHeight }
        width: 440
        height: 740
        mode: Picture.Fit
        source: gameModeAnimator ? "NPC/Characters/Poses/npcpose_" + poses[Math.max(0, Math.min(3, gameModeAnimator.parameters.gamemode))] : ""
    }

    // The power-ups, once cards are bought.
    Panel {
        id: powerUpPanelView

        objectName: "powerUps"
        anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 170 + screen.extraHeight }
        width: 400
        height: 740

        View {
            type: "PowerUpPanelView"
            property var powerUpComponents: [slot0, slot1, slot2]
            property Item animator: panelAnimator
            property var rerollButtons: [firstRoll, reRoll]
            property var currencyComponentViews: [firstPrice, secondPrice]
            property Item secondButtonCaption: reRoll.label
        }
        StateAnimator {
            id: panelAnimator
            Clip { name: "Idle" }
            Clip {
                name: "Roll"; trigger: "roll"
                Track { target: slots; property: "scale"; times: [0, 0.15, 0.4]; values: [1, 1.05, 1]; ease: "OutBack" }
            }
            Clip { name: "End"; trigger: "end" }
        }
        Caption { anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 26 } textKey: "lbl_lobby_powerups" }
        Column {
            id: slots
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            spacing: 16
            PowerUpSlot { id: slot0; objectName: "powerUp0" }
            PowerUpSlot { id: slot1; objectName: "powerUp1" }
            PowerUpSlot { id: slot2; objectName: "powerUp2" }
        }
        SlabButton {
            id: firstRoll
            objectName: "roll"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 340
            height: 130
            color: Theme.go
            textKey: "btn_rollpowerup"
            textSize: 40
            Item {
                id: firstPrice
                anchors { right: parent.right; top: parent.top; topMargin: -34; rightMargin: -10 }
                width: 120; height: 56
                View { type: "CurrencyComponentView"; property Item currencyImage: firstPriceImage; property Item currencyAmount: firstPriceAmount }
                Slab { anchors.fill: parent; color: Theme.ink; radius: 28; lip: 0; shadow: 4; outline: 4 }
                Picture { id: firstPriceImage; x: 4; y: 3; width: 50; height: 50 }
                BodyText { id: firstPriceAmount; anchors { left: parent.left; leftMargin: 56; verticalCenter: parent.verticalCenter } color: Theme.white; size: 34 }
            }
        }
        SlabButton {
            id: reRoll
            objectName: "reRoll"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 340
            height: 130
            color: Theme.action
            textKey: "btn_buy"
            textSize: 38
            icon: ""
            Item {
                id: secondPrice
                anchors { right: parent.right; top: parent.top; topMargin: -34; rightMargin: -10 }
                width: 120; height: 56
                View { type: "CurrencyComponentView"; property Item currencyImage: secondPriceImage; property Item currencyAmount: secondPriceAmount }
                Slab { anchors.fill: parent; color: Theme.ink; radius: 28; lip: 0; shadow: 4; outline: 4 }
                Picture { id: secondPriceImage; x: 4; y: 3; width: 50; height: 50 }
                BodyText { id: secondPriceAmount; anchors { left: parent.left; leftMargin: 60; verticalCenter: parent.verticalCenter } color: Theme.white; size: 34 }
            }
        }
    }

    // The cards: the mode, the carousel of packs and, once bought, the cards themselves.
    Panel {
        id: cardSelectionPanelView

        objectName: "cards"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 + screen.extraHeight }
        width: 1000
        height: 820

        View {
            type: "CardSelectionPanelView"
            property Item buttonsContainer: buyArea
            property Item cardPacksAnimator: packsAnimator
            property Item overviewAnimator: overviewAnimatorItemStates
            property var cardPackComponents: [p0, p1, p2, p3, p4, p5, p6, p7, p8]
            property Item cardBundleComponent: bundle
        }

        Item {
            id: gameModePreviewView
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30 }
            height: 210

            View { type: "GameModePreviewView"; property Item moneyPrizeComponent: moneyPrize; property Item patternVisualizer: patterns }

            Heading {
                id: gameModeNameText
                objectName: "modeName"
                anchors { left: parent.left; top: parent.top; right: parent.right; rightMargin: 224 }
                height: 76
                size: 60
                align: Qt.AlignLeft | Qt.AlignVCenter
                View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade" }
            }
            // The tip above the packs stands where the mode's words are: they make room for it while it shows.
            BodyText {
                id: descriptionText
                anchors { left: parent.left; top: parent.top; topMargin: 76; right: parent.right; rightMargin: 224 }
                height: 70
                size: 28
                color: Theme.cream
                wrap: true
                align: Qt.AlignLeft | Qt.AlignTop
                opacity: speechBubbleContainer.visible ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade_desc" }
            }
            Row {
                anchors { left: parent.left; bottom: parent.bottom }
                spacing: 16
                opacity: speechBubbleContainer.visible ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Well {
                    width: 420; height: 64; color: Theme.night; radius: 32
                    Icon { id: trophy; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "star"; width: 48 }
                    BodyText {
                        id: winConditionText
                        objectName: "winCondition"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 66; rightMargin: 16 }
                        color: Theme.white
                        size: 28
                        View { type: "LocalizedText"; property string localizedKey: "lbl_prizeelement_singlebingo" }
                    }
                }
                Price { id: moneyPrize; objectName: "firstPrize" }
            }
            // The mode's patterns, lit one after another.
            Slab {
                id: patterns
                objectName: "patterns"
                anchors { right: parent.right; top: parent.top }
                width: 200
                height: 210
                color: Theme.cream
                radius: 26
                lip: 8
                View { type: "GameModePreviewPatternVisualizer"; property Item dauberCanvasGroup: daubers; property var daubersImages: daubers.dots }
                Grid {
                    anchors.centerIn: parent
                    columns: 5
                    spacing: 6
                    Repeater { model: 25; Rectangle { width: 30; height: 30; radius: 8; color: Theme.creamBed } }
                }
                Item {
                    id: daubers
                    objectName: "daubers"
                    property var dots: [d0, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24]
                    anchors.centerIn: parent
                    width: 5 * 30 + 4 * 6
                    height: width
                    opacity: 0
                    Dot { id: d0; cell: 0 } Dot { id: d1; cell: 1 } Dot { id: d2; cell: 2 } Dot { id: d3; cell: 3 } Dot { id: d4; cell: 4 }
                    Dot { id: d5; cell: 5 } Dot { id: d6; cell: 6 } Dot { id: d7; cell: 7 } Dot { id: d8; cell: 8 } Dot { id: d9; cell: 9 }
                    Dot { id: d10; cell: 10 } Dot { id: d11; cell: 11 } Dot { id: d12; cell: 12 } Dot { id: d13; cell: 13 } Dot { id: d14; cell: 14 }
                    Dot { id: d15; cell: 15 } Dot { id: d16; cell: 16 } Dot { id: d17; cell: 17 } Dot { id: d18; cell: 18 } Dot { id: d19; cell: 19 }
                    Dot { id: d20; cell: 20 } Dot { id: d21; cell: 21 } Dot { id: d22; cell: 22 } Dot { id: d23; cell: 23 } Dot { id: d24; cell: 24 }
                }
            }
        }


        StateAnimator {
            id: packsAnimator
            parameters: ({ visible: true, gamemode: false })
            Clip { name: "Packs" }
        }

        // The carousel, until cards are bought.
        Item {
            id: packsArea
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 250; bottom: parent.bottom; bottomMargin: 30 }
            // Code switches the animator's item off to drop the carousel at once.
            opacity: packsAnimator && packsAnimator.parameters.visible ? 1 : 0
            visible: opacity > 0 && packsAnimator && packsAnimator.visible
            Behavior on opacity { NumberAnimation { duration: 250 } }


            Well {
                anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 140 }
                color: Theme.night
                radius: 36
            }
            Pager {
                id: horizontalScroll
                objectName: "carousel"
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 144; topMargin: 4 }
                pageWidth: 380
                turnsOnTap: true
                // The pages overlap in their empty margins, so that both neighbours show whole beside the middle one.
                spacing: -70

                PackPage { id: p0; objectName: "pack0"; color: Theme.action }
                PackPage { id: p1; objectName: "pack1"; color: Theme.action }
                PackPage { id: p2; objectName: "pack2"; color: Theme.action }
                PackPage { id: p3; objectName: "pack3"; color: Theme.sea }
                PackPage { id: p4; objectName: "pack4"; color: Theme.sea }
                PackPage { id: p5; objectName: "pack5"; color: Theme.sea }
                PackPage { id: p6; objectName: "pack6"; color: Theme.daub }
                PackPage { id: p7; objectName: "pack7"; color: Theme.daub }
                PackPage { id: p8; objectName: "pack8"; color: Theme.daub }
            }

            Item {
                id: buyArea
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 124

                // What first place wins with this pack, and until when.
                Item {
                    id: packCardSelectionPrizeComponent
                    objectName: "packPrize"
                    anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
                    width: 330
                    height: 120

                    View { type: "CardSelectionPrizeComponent"; property string defaultPrizeSprite: "Icons/gift"; property Item animator: prizeAnimator }
                    StateAnimator {
                        id: prizeAnimator
                        parameters: ({ spinning: false, spinProgress: 0 })
                        Clip { name: "Still" }
                        Clip {
                            name: "Change"; trigger: "change"
                            Track { target: clubItemImage; property: "scale"; times: [0, 0.15, 0.3]; values: [1, 0, 1]; ease: "OutBack" }
                            Cue { time: 0.15; event: "OnSwapTriggered" }
                        }
                    }
                    Well { anchors.fill: parent; color: Theme.night; radius: 30 }
                    Picture { id: clubItemImage; x: 10; y: 10; width: 100; height: 100; rotation: prizeAnimator.parameters.spinning ? 8 : 0 }
                    Heading { anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8; leftMargin: 120 } height: 48; size: 30; textKey: "lbl_lobby_firstprize"; align: Qt.AlignLeft }
                    Row {
                        id: timerContainer
                        anchors { left: parent.left; leftMargin: 120; bottom: parent.bottom; bottomMargin: 12 }
                        spacing: 6
                        Icon { name: "clock"; width: 40 }
                        BodyText { id: countdownText; color: Theme.cream; size: 28 }
                    }
                }
                // Beside the prize, which needs its width for the time left.
                SlabButton {
                    id: cardPackBuyButton
                    objectName: "buy"
                    anchors { left: parent.left; leftMargin: 30 + 330 + 14; verticalCenter: parent.verticalCenter }
                    // It makes room for the shop, which shows while the pack cannot be paid.
                    width: shopButton.visible ? 250 : 300
                    height: 116
                    color: Theme.go
                    textKey: "btn_buy_cards"
                }
                SlabButton {
                    id: changeGameModeButton
                    objectName: "changeMode"
                    anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                    // Beside the shop, its icon alone.
                    width: shopButton.visible ? 116 : 280
                    height: 100
                    color: Theme.action
                    icon: "menu"
                    textKey: "btn_change_mode"
                    textSize: 34

                    Binding { target: changeGameModeButton.label; property: "visible"; value: false; when: shopButton.visible }
                }
                // Between the buy button and the way to the other modes, where that shows.
                SlabButton {
                    id: shopButton
                    objectName: "shop"
                    // The scene may take the other button down first.
                    readonly property bool besideModes: changeGameModeButton !== null && changeGameModeButton.visible

                    anchors {
                        right: besideModes ? changeGameModeButton.left : parent.right
                        rightMargin: besideModes ? 14 : 30
                        verticalCenter: parent.verticalCenter
                    }
                    width: 180
                    height: 100
                    color: Theme.gold
                    textKey: "btn_shop"
                    visible: false
                }
            }

            // A tip for the player, which shrinks away by itself. It speaks of the pack in the middle and stands where
            // the mode's words are, which the player has read by then and which fade while it shows, rather than over
            // the prices and the buttons.
            Item {
                id: speechBubbleContainer
                objectName: "tip"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
                width: 540
                height: 110
                visible: false
                Rectangle { objectName: "tipPointer"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -16 } width: 40; height: 40; rotation: 45; color: Theme.cream; border.color: Theme.ink; border.width: 5 }
                Slab { anchors.fill: parent; color: Theme.cream; radius: 40; lip: 6 }
                BodyText { id: speechSwipeTipObject; anchors { fill: parent; margins: 16 } textKey: "lbl_lobby_tip_swipe"; wrap: true; size: 30 }
                BodyText { id: speechNoCurrencyInfoObject; anchors { fill: parent; margins: 16 } textKey: "lbl_lobby_tip_nocurrency"; wrap: true; size: 30 }
                BodyText { id: speechAlternateCurrencyInfoObject; anchors { fill: parent; margins: 16 } textKey: "lbl_lobby_tip_altcurrency"; wrap: true; size: 30 }
            }
        }

        // The bought cards, dealt from their pack.
        Item {
            id: contentCardsContainer
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 250; bottom: parent.bottom; bottomMargin: 30 }
            visible: false

            Item {
                id: bundle
                anchors.fill: parent

                View { type: "CardBundleComponent"; property var cardContainers: [card0, card1, card2]; property Item bundleAnimator: bundleAnimatorItem; property Item cardAmountText: bundleAmount }
                StateAnimator {
                    id: bundleAnimatorItem
                    parameters: ({ cardAmount: 1, packType: 1, selected: false })
                    Clip { name: "Waiting"; when: !bundleAnimatorItem.parameters.selected }
                    Clip {
                        name: "Reveal"; when: bundleAnimatorItem.parameters.selected; from: ["Waiting"]; next: "Dealt"
                        Track { target: pack; property: "scale"; times: [0, 0.25]; values: [0, 1]; ease: "OutBack" }
                        Track { target: pack; property: "rotation"; times: [0.3, 0.45, 0.6]; values: [0, -8, 8]; ease: "InOutSine" }
                        Cue { time: 0.5; event: "TearedOpenCardPack" }
                        Track { target: pack; property: "opacity"; times: [0, 0.6, 0.8]; values: [1, 1, 0] }
                        Cue { time: 0.8; event: "SendFirstCardOut" }
                        Track { target: cards; property: "opacity"; times: [0, 0.7, 0.9]; values: [0, 0, 1] }
                        Track { target: card0; property: "scale"; times: [0, 0.8, 1.1]; values: [0, 0, 1]; ease: "OutBack" }
                        Cue { time: 1.1; event: "PlayCardUpgradedAnimations"; value: 0 }
                        Track { target: card1; property: "scale"; times: [0, 1.3, 1.6]; values: [0, 0, 1]; ease: "OutBack" }
                        Cue { time: 1.6; event: "PlayCardUpgradedAnimations"; value: 1 }
                        Track { target: card2; property: "scale"; times: [0, 1.8, 2.1]; values: [0, 0, 1]; ease: "OutBack" }
                        Cue { time: 2.1; event: "PlayCardUpgradedAnimations"; value: 2 }
                        Cue { time: 2.5; event: "FinishedPlayingCardRevealAnimation" }
                    }
                    Clip {
                        name: "Dealt"; loops: true
                        Track { target: pack; property: "opacity"; times: [0, 0.01]; values: [0, 0] }
                        Track { target: cards; property: "opacity"; times: [0, 0.01]; values: [1, 1] }
                    }
                    Clip {
                        name: "Skipped"; trigger: "skip"; loops: true
                        Track { target: pack; property: "opacity"; times: [0, 0.01]; values: [0, 0] }
                        Track { target: cards; property: "opacity"; times: [0, 0.01]; values: [1, 1] }
                        Track { target: card0; property: "scale"; times: [0, 0.01]; values: [1, 1] }
                        Track { target: card1; property: "scale"; times: [0, 0.01]; values: [1, 1] }
                        Track { target: card2; property: "scale"; times: [0, 0.01]; values: [1, 1] }
                    }
                }

                Slab {
                    id: pack
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                    width: 320; height: 420
                    color: Theme.daub
                    radius: 40
                    gloss: true
                    scale: 0
                    Icon { anchors.centerIn: parent; name: "gift"; width: 180 }
                    Badge { anchors { right: parent.right; top: parent.top; margins: 20 } height: 70; color: Theme.gold; text: "×" + bundleAmount.text }
                    BodyText { id: bundleAmount; visible: false }
                }
                Row {
                    id: cards
                    objectName: "boughtCards"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                    spacing: 24
                    opacity: 0
                    Item { id: card0; objectName: "cardSlot0"; width: 280; height: 380; scale: 0 }
                    Item { id: card1; objectName: "cardSlot1"; width: 280; height: 380; scale: 0 }
                    Item { id: card2; objectName: "cardSlot2"; width: 280; height: 380; scale: 0 }
                }
            }

            Item {
                id: overviewObject
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 150
                visible: false
                opacity: 0

                StateAnimator {
                    id: overviewAnimatorItemStates
                    Clip { name: "Hidden" }
                    Clip {
                        name: "Shown"; trigger: "show"
                        Track { target: overviewObject; property: "opacity"; times: [0, 0.3]; values: [0, 1] }
                        Cue { time: 0.3; event: "OverviewDone" }
                    }
                }
                Heading {
                    id: overviewGameModeText
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 30; rightMargin: 340 }
                    height: 80
                    size: 54
                    View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade" }
                }
                Item {
                    id: overviewCardSelectionPrizeComponent
                    anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                    width: 300; height: 120
                    View { type: "LobbyPrizeComponent"; property Item clubItemImage: overviewItemImage; property string defaultPrizeSprite: "Icons/gift" }
                    Well { anchors.fill: parent; color: Theme.night; radius: 30 }
                    Picture { id: overviewItemImage; x: 10; y: 10; width: 100; height: 100 }
                    Heading { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 120 } height: 60; size: 30; textKey: "lbl_lobby_firstprize"; align: Qt.AlignLeft }
                }
            }
        }

        // The other modes, over the carousel.
        Item {
            id: gameModeSelectionPanel
            objectName: "modes"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 240; bottom: parent.bottom; bottomMargin: 20 }
            visible: packsAnimator ? packsAnimator.parameters.gamemode : false
            opacity: visible ? 1 : 0
            scale: visible ? 1 : 0.9
            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

            // The modes that are always on offer; those of the town are played from its nodes alone, and their
            // lobby has no way back to this list.
            View { type: "GameModeSelectionPanel"; property var gameModePanels: [devade, cookie, donna] }
            TapBlocker {}
            Slab { objectName: "frame"; anchors.fill: parent; anchors.margins: 10; color: Theme.night; radius: 40; lip: 6 }
            // Each button in the main colour of its mode's look.
            Column {
                anchors.centerIn: parent
                spacing: 14
                Row {
                    spacing: 24
                    ModeButton { id: devade; identifier: "Devade's Bingo"; color: "#9B59E8" }
                    ModeButton { id: cookie; identifier: "Cookie's Marathon"; color: "#2F9BEF" }
                }
                ModeButton { id: donna; anchors.horizontalCenter: parent.horizontalCenter; identifier: "Donna's Full House"; color: "#FF9F1C" }
            }
        }
    }

    // The party, with the player at its head.
    Panel {
        id: partyPanel
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
        width: 400
        height: 660

        Caption { anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24 } textKey: "lbl_lobby_party" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
            spacing: 14
            Slab {
                width: 110; height: 110; radius: 55; color: Theme.daub; lip: 0; shadow: 4
                Picture { id: avatarImage; anchors { fill: parent; margins: 8 } source: "Avatars/default_user"; radius: width / 2 }
            }
            Heading { anchors.verticalCenter: parent.verticalCenter; textKey: "lbl_lobby_you"; size: 40; align: Qt.AlignLeft }
        }
        // On a line of its own, as wide as the panel, since the count is longer than the name.
        BodyText {
            id: playerCountText
            objectName: "playerCount"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 212 }
            height: 38
            color: Theme.cream
            size: 28
        }
        Item {
            id: friendsPanelView
            objectName: "party"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 256; bottom: parent.bottom; bottomMargin: 20 }

            View { type: "FriendsPanelView" }
            Item {
                id: invitedFriendsListView
                anchors.fill: parent
                View { type: "InvitedFriendsListView"; property var friendContainers: [slotA, slotB, slotC] }

                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: 0
                    FriendSlot { id: slotA; width: 120; height: 150; scale: 1 }
                    FriendSlot { id: slotB; width: 120; height: 150 }
                    FriendSlot { id: slotC; width: 120; height: 150 }
                }
                SlabButton {
                    id: addFriendButton
                    objectName: "invite"
                    parent: slotA
                    x: 12; y: 14
                    width: 96; height: 96
                    color: Theme.go
                    icon: "plus"
                }
            }
        }
    }

    // Play, the countdown, and the way back.
    SlabButton {
        id: playButton
        objectName: "play"
        anchors { right: parent.right; rightMargin: 60; bottom: parent.bottom; bottomMargin: 50 }
        width: 360
        height: 150
        color: Theme.go
        textKey: "btn_play"
        textSize: 64
    }
    SlabButton {
        id: backButton
        objectName: "back"
        anchors { left: parent.left; leftMargin: 80; bottom: parent.bottom; bottomMargin: 30 }
        width: 240
        height: 110
        color: Theme.danger
        textKey: "btn_back"
        visible: false
    }
    Item {
        id: countdown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 720
        height: 90
        visible: overviewAnimator.parameters.matchmaking
        Slab { anchors.fill: parent; color: Theme.daub; radius: 45; gloss: true }
        Heading {
            id: matchStarting
            objectName: "countdown"
            anchors { fill: parent; bottomMargin: 10 }
            size: 46
            View { type: "LocalizedText"; property string localizedKey: "lbl_lobby_matchstarting" }
        }
    }

    TopBar { id: topBar }
}
