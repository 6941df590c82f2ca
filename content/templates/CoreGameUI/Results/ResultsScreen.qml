import Plumtide.Kit

// After a round: the prize, the cards, the rewards and the catalog in turn, then play again or home.
Item {
    id: screen

    objectName: "resultsScreen"
    anchors.fill: parent

    View {
        type: "ResultsScreenView"
        property Item levelSliderComponent: pendingLevel
        property Item currentLevelSlider: currentLevel
        property Item playButtonText: playAgainButton.label
        // The screen is never left empty for long: each section follows the last as soon as it has faded out.
        property real timeBeforeStart: 0.4
        property real timeAfterSkip: 0.6
    }

    // A section fades in with a little rise, and out again.
    component SectionAnimator: StateAnimator {
        id: sectionAnimator

        property Item target

        parameters: ({ isVisible: false })

        Clip { name: "Start"; Track { target: sectionAnimator.target; property: "opacity"; values: [0] } }
        Clip {
            name: "Shown"; from: ["Start", "Gone"]; when: sectionAnimator.parameters.isVisible
            Track { target: sectionAnimator.target; property: "opacity"; times: [0, 0.25]; values: [0, 1] }
            Track { target: sectionAnimator.target; property: "scale"; times: [0, 0.35]; values: [0.85, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Gone"; from: ["Shown"]; when: !sectionAnimator.parameters.isVisible
            Track { target: sectionAnimator.target; property: "opacity"; times: [0, 0.25]; values: [1, 0] }
            Track { target: sectionAnimator.target; property: "scale"; times: [0, 0.25]; values: [1, 0.92] }
        }
    }

    // A friend's portrait and name, and the ring of the friendship, which the round fills.
    component ResultFriend: Item {
        id: friendView

        width: 220
        height: 260
        visible: false

        View {
            type: "FriendAvatarComponentView"
            property Item avatarImg: playerPicture
            property Item npcAvatarImg: npcPicture
            property Item levelFillComponent: ring
            property Item nameText: name
        }

        Slab { x: 20; width: 180; height: 180; radius: 90; color: Theme.cream; lip: 0; shadow: 6 }
        Item {
            id: avatarContainer
            x: 32; y: 12; width: 156; height: 156
            Picture { id: playerPicture; anchors.fill: parent; radius: width / 2; source: "Avatars/default_user" }
        }
        Item {
            id: npcAvatarContainer
            x: 32; y: 12; width: 156; height: 156
            Picture { id: npcPicture; anchors.fill: parent; radius: width / 2; mode: Picture.Cover }
        }
        LevelRing { id: ring; x: 140; y: 110; width: 80; color: Theme.daub }
        Item {
            id: experienceContainer
            x: 150; y: 120; width: 60; height: 60
            Slab { anchors.fill: parent; radius: 30; color: Theme.action; lip: 0; shadow: 0; outline: 3 }
            Heading { id: experienceText; anchors.fill: parent; size: 28 }
        }
        Slab {
            y: 186; width: 220; height: 70
            color: Theme.plum
            radius: 30
            Heading { id: name; objectName: "name"; anchors { fill: parent; margins: 8; bottomMargin: 14 } size: 36; elide: true }
        }
    }

    component RewardSlot: Item {
        id: slot

        property string currency: "None"
        property alias icon: currencyImage.source

        width: 250
        height: 300
        visible: false

        View { type: "ResultsRewardSlot"; property string slotCurrencyType: slot.currency; property Item animator: slotAnimator }

        Item {
            id: slotBody
            anchors.fill: parent
            scale: 0

            Picture { anchors { fill: parent; margins: -40 } source: "Effects/glow"; tint: Theme.gold; visible: slotAnimator.parameters.isHighlighted }
            Slab { anchors.fill: parent; color: Theme.cream; radius: 40 }
            Picture { id: currencyImage; x: 45; y: 30; width: 160; height: 160 }
            Heading { id: amountText; objectName: "amount"; x: 12; y: 200; width: parent.width - 24; height: 76; size: 54; color: Theme.gold }
        }
        StateAnimator {
            id: slotAnimator

            parameters: ({ isVisible: false, isHighlighted: false })

            Clip { name: "Start" }
            Clip {
                name: "In"; from: ["Start", "Out"]; when: slotAnimator.parameters.isVisible
                Track { target: slotBody; property: "scale"; times: [0, 0.3]; values: [0, 1]; ease: "OutBack" }
            }
            Clip {
                name: "Out"; from: ["In"]; when: !slotAnimator.parameters.isVisible
                Track { target: slotBody; property: "scale"; times: [0, 0.25]; values: [1, 0] }
            }
        }
    }

    Picture { id: backgroundImage; anchors.fill: parent; source: "Backdrop/dusk"; mode: Picture.Cover }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920
        height: 1080
        // A taller screen than the reference, as at 4:3, shows the sections larger, as far as the row of four cards
        // still fits across.
        scale: Math.max(1, Math.min(screen.height / height, screen.width / 1660))

        Item {
            id: content
            anchors.fill: parent

            // The first-place prize.
            Item {
                id: prizeOverviewView
                objectName: "prizeSection"
                anchors.fill: parent

                View {
                    type: "ResultsPrizeOverviewView"
                    property Item animator: prizeAnimator
                    property Item progressBarAnimator: prizeBarAnimator
                    property Item levelSliderComponent: prizeLevel
                    property Item prizeMessageText: prizeMessage
                    property real timeBetweenHideAndNext: 0.2
                }

                Item {
                    id: prizePanel
                    anchors { centerIn: parent; verticalCenterOffset: 20 }
                    width: 1000
                    height: 720
                    opacity: 0

                    Picture {
                        anchors { centerIn: parent; verticalCenterOffset: -60 }
                        width: 1100; height: 1100
                        source: "Effects/rays"
                        opacity: 0.7
                        Tween { property: "rotation"; from: 0; to: 360; duration: 30; ease: "Linear"; loops: -1; autoPlay: true }
                    }
                    Slab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 0; width: 760; height: 120
                        color: Theme.daub
                        gloss: true
                        Heading { anchors { fill: parent; margins: 14; bottomMargin: 24 } size: 66; textKey: "lbl_results_prize_title" }
                    }
                    Well {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150; width: 380; height: 320
                        color: Theme.cream
                        radius: 50
                        Picture { id: prizeImage; objectName: "prizeImage"; anchors { fill: parent; margins: 24 } source: "Icons/gift" }
                        Particles {
                            anchors { fill: parent; margins: -60 }
                            visible: prizePanel.opacity > 0.05
                            source: "Effects/sparkle"; autoPlay: true; rate: 8
                            speed: Qt.point(0.1, 0.5); size: Qt.point(0.25, 0.5); spin: Qt.point(-90, 90); fadeOut: 0.7
                        }
                    }
                    Slab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 500; width: 900; height: 110
                        color: Theme.cream
                        BodyText {
                            id: prizeMessage
                            objectName: "prizeMessage"
                            anchors { fill: parent; margins: 16 }
                            size: 40
                            wrap: true
                            rich: true
                            View { type: "LocalizedText"; property string localizedKey: "lbl_results_prize_message" }
                        }
                    }
                    LevelBar {
                        id: prizeLevel
                        objectName: "prizeLevel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 630
                        width: 640
                        opacity: 0
                    }
                }
                SectionAnimator { id: prizeAnimator; target: prizePanel }
                SectionAnimator { id: prizeBarAnimator; target: prizeLevel }
            }

            // The round's cards.
            Item {
                id: cardOverviewView
                objectName: "cardSection"
                anchors.fill: parent

                View {
                    type: "ResultsCardOverviewView"
                    property Item animator: cardsAnimator
                    property var cardParents: [cardSlot0, cardSlot1, cardSlot2, cardSlot3]
                    property real timeBetweenHideAndNext: 0.2
                }
                // Draws the lines of the cards' patterns.
                Item {
                    id: patternVisualizer
                    anchors.fill: parent
                    z: 1

                    View {
                    type: "PatternVisualizerComponentView"
                    property string lineMaterial: "CoreGameUI/GameField/PatternLine.prefab"
                    property real lineShowTime: 1
                    property real timeBetweenPatterns: 0.6
                }

                    Item { id: supplyParent; anchors.fill: parent }
                }

                Item {
                    id: cardsPanel
                    objectName: "cards"
                    anchors.fill: parent
                    opacity: 0

                    Slab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150; width: 700; height: 110
                        color: Theme.plum
                        gloss: true
                        Heading { anchors { fill: parent; margins: 14; bottomMargin: 22 } size: 60; textKey: "lbl_results_cards_title" }
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
                        spacing: 60

                        Item { id: cardSlot0; objectName: "cardSlot0"; width: 360; height: 560 }
                        Item { id: cardSlot1; objectName: "cardSlot1"; width: 360; height: 560 }
                        Item { id: cardSlot2; objectName: "cardSlot2"; width: 360; height: 560 }
                        Item { id: cardSlot3; objectName: "cardSlot3"; width: 360; height: 560 }
                    }
                }
                SectionAnimator { id: cardsAnimator; target: cardsPanel }
            }

            // What the round has paid.
            Item {
                id: rewardsOverviewView
                objectName: "rewardsSection"
                anchors.fill: parent

                View {
                    type: "ResultsRewardsOverviewView"
                    property Item animator: rewardsAnimator
                    property Item friendsAnimator: friendsAnimatorItem
                    property var rewardSlots: [coinSlot, diamondSlot, energySlot, suppliesSlot, otherSlot]
                    property var friendViews: [friend1, friend2, friend3]
                    // Once the winnings have flown home the section is empty, so the catalog follows at once.
                    property real timeBeforeHide: 0
                    property real timeBetweenHideAndNext: 0.2
                }

                Item {
                    id: rewardsPanel
                    anchors.fill: parent
                    opacity: 0

                    Slab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 200; width: 700; height: 110
                        color: Theme.go
                        gloss: true
                        Heading { anchors { fill: parent; margins: 14; bottomMargin: 22 } size: 60; textKey: "lbl_results_rewards_title" }
                    }
                    Slab {
                        id: noRewardsContainer
                        objectName: "noRewards"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 440 }
                        width: 900; height: 160
                        color: Theme.cream
                        BodyText { anchors { fill: parent; margins: 20 } size: 42; wrap: true; textKey: "lbl_results_no_rewards" }
                    }
                }
                // The slots come and go by themselves, and stay while their currencies fly.
                Row {
                    objectName: "rewardSlots"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 400 }
                    spacing: 40

                    RewardSlot { id: coinSlot; objectName: "coinSlot"; currency: "Coins"; icon: "Currencies/Coins" }
                    RewardSlot { id: diamondSlot; objectName: "diamondSlot"; currency: "Diamonds"; icon: "Currencies/Diamonds" }
                    RewardSlot { id: energySlot; objectName: "energySlot"; currency: "Energy"; icon: "Currencies/Energy" }
                    RewardSlot { id: suppliesSlot; objectName: "suppliesSlot"; currency: "Supplies"; icon: "Currencies/Supplies" }
                    RewardSlot { id: otherSlot; objectName: "otherSlot"; currency: "None"; icon: "Currencies/Toolbox" }
                }
                // The friends whose friendship the round has deepened.
                Row {
                    id: friendsContainer
                    objectName: "friends"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 720 }
                    spacing: 60
                    opacity: 0

                    ResultFriend { id: friend1; objectName: "friend1" }
                    ResultFriend { id: friend2; objectName: "friend2" }
                    ResultFriend { id: friend3; objectName: "friend3" }
                }
                SectionAnimator { id: rewardsAnimator; target: rewardsPanel }
                SectionAnimator { id: friendsAnimatorItem; target: friendsContainer }
            }

            // The catalog.
            Item {
                id: catalogOverviewView
                objectName: "catalogSection"
                anchors.fill: parent

                View {
                    type: "ResultsCatalogOverviewView"
                    property Item animator: catalogAnimator
                    property Item progressBarAnimator: catalogBarAnimator
                    property Item levelSliderComponent: pendingLevel
                    property Item needToLevelUpText: needToLevelUp
                    property Item needToUnpackText: needToUnpack
                    property Item catalogCompletedText: catalogCompleted
                }

                Item {
                    id: catalogPanel
                    anchors.fill: parent
                    opacity: 0

                    Slab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150; width: 760; height: 110
                        color: Theme.sea
                        gloss: true
                        Heading { anchors { fill: parent; margins: 14; bottomMargin: 22 } size: 60; textKey: "lbl_results_catalog_title" }
                    }
                    Item {
                        id: hasItemsContainer
                        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 290 }
                        height: 560

                        // As wide as the screen allows, in whole cards, so that none rests cut at an edge.
                        ScrollView {
                            id: catalogCards

                            readonly property real room: screen.width / stage.scale - 80
                            readonly property Item firstCard: catalogCardsParent.children.length > 0 ? catalogCardsParent.children[0] : null
                            readonly property real pitch: firstCard ? firstCard.width + catalogCardsParent.spacing : 0
                            readonly property real padding: catalogCardsParent.leftPadding + catalogCardsParent.rightPadding
                            readonly property int fitting: pitch > 0 ? Math.max(1, Math.floor((room - padding + catalogCardsParent.spacing) / pitch)) : 0

                            objectName: "catalogCards"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(catalogCardsParent.width, fitting > 0 ? fitting * pitch - catalogCardsParent.spacing + padding : room)
                            height: parent.height
                            flickableDirection: Flickable.HorizontalFlick

                            Row {
                                id: catalogCardsParent
                                leftPadding: 30
                                rightPadding: 30
                                topPadding: 30
                                spacing: 36
                            }
                        }
                    }
                    Slab {
                        id: emptyReasons
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 440 }
                        width: 1000; height: 180
                        color: Theme.cream
                        visible: !hasItemsContainer.visible

                        BodyText { id: needToLevelUp; objectName: "needToLevelUp"; anchors { fill: parent; margins: 24 } size: 42; wrap: true; textKey: "lbl_results_catalog_levelup" }
                        BodyText { id: needToUnpack; objectName: "needToUnpack"; anchors { fill: parent; margins: 24 } size: 42; wrap: true; textKey: "lbl_results_catalog_unpack" }
                        BodyText { id: catalogCompleted; objectName: "catalogCompleted"; anchors { fill: parent; margins: 24 } size: 42; wrap: true; textKey: "lbl_results_catalog_completed" }
                    }
                }
                SectionAnimator { id: catalogAnimator; target: catalogPanel }
                SectionAnimator { id: catalogBarAnimator; target: levelPanel }
            }
        }
    }

    // The player's level, and with it what waits in the deliveries.
    Item {
        id: levelPanel
        objectName: "levelPanel"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: 30 }
        width: 700; height: 150
        opacity: 0

        Slab { x: 50; y: 20; width: 650; height: 120; color: Theme.plum }
        LevelBar { id: pendingLevel; objectName: "level"; x: 0; y: 10; width: 680 }
        ProgressBar { id: currentLevel; objectName: "currentLevel"; x: 150; y: 104; width: 510; height: 26; color: Theme.go }
        // A burst of sparkles each time that it is shown again.
        Item {
            id: levelUpEffectContainer
            anchors.fill: parent
            visible: false
            Particles {
                anchors { fill: parent; margins: -40 }
                source: "Effects/sparkle"; autoPlay: true; rate: 0; burst: 40
                speed: Qt.point(0.1, 0.6); size: Qt.point(0.25, 0.5); spin: Qt.point(-90, 90); fadeOut: 0.7
            }
        }
        Tween { id: levelUpTweenComponent; target: pendingLevel; property: "scale"; from: 1; to: 1.2; duration: 0.2; loops: 2; yoyo: true }
    }

    TopBar { id: topBarComponentView }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 40 }
        spacing: 30
        layoutDirection: Qt.RightToLeft

        // Once it has shrunk away it leaves the row, so that the ways on keep to the corner.
        move: Transition { NumberAnimation { properties: "x"; duration: 200; easing.type: Easing.OutCubic } }

        SlabButton {
            id: skipButton
            objectName: "skip"
            width: 300
            visible: scale > 0
            textKey: "btn_results_skip"
            Tween { id: skipButtonAnimation; property: "scale"; from: 0; to: 1; duration: 0.3; ease: "OutBack"; autoPlay: true }
        }
        SlabButton {
            id: playAgainButton
            objectName: "playAgain"
            width: 360
            color: Theme.go
            visible: false
        }
        SlabButton {
            id: exitButton
            objectName: "exit"
            width: 350
            color: Theme.action
            icon: "home"
            textKey: "btn_results_home"
            visible: false
        }
        SlabButton {
            id: deliveryButton
            objectName: "delivery"
            width: 340
            color: Theme.gold
            icon: "gift"
            textKey: "btn_results_deliveries"
            visible: false

            Badge { id: deliveryBadge; anchors { right: parent.right; top: parent.top; margins: -16 } text: deliveryAmountText.text }
            BodyText { id: deliveryAmountText; visible: false }
        }
    }

    StateAnimator {
        id: mainAnimator

        parameters: ({ isVisible: true })

        Clip { name: "Visible"; Track { target: content; property: "opacity"; values: [1] } }
        Clip {
            name: "Hidden"; from: ["Visible", "Back"]; when: !mainAnimator.parameters.isVisible
            Track { target: content; property: "opacity"; times: [0, 0.2]; values: [1, 0] }
        }
        Clip {
            name: "Back"; from: ["Hidden"]; when: mainAnimator.parameters.isVisible
            Track { target: content; property: "opacity"; times: [0, 0.25]; values: [0, 1] }
        }
    }
}
