import Plumtide.Kit

// A game mode of the town: its prizes, its rules page by page, and Play.
PopUpWindow {
    id: window

    component RuleRow: Item {
        property alias textItem: label
        default property alias icons: iconBox.data

        width: rules.width
        height: 104

        Item { id: iconBox; y: 4; width: 96; height: 96 }
        BodyText {
            id: label

            x: 116
            width: parent.width - 116
            height: parent.height
            align: Qt.AlignLeft | Qt.AlignVCenter
            wrap: true
            size: 32
            View { type: "LocalizedText"; property string localizedKey: "lbl_gamemoderule_autodaub" }
        }
    }
    component RuleIcon: Picture { anchors.fill: parent; visible: false }
    // A dot of the pattern card stands on its own cell, so that hiding the others does not move it.
    component Dot: Slab {
        property int cell
        x: cell % 5 * 33; y: Math.floor(cell / 5) * 33; width: 28; height: 28
        radius: 14; lip: 0; shadow: 0; outline: 3; color: Theme.daub
    }

    objectName: "townGameMode"

    View {
        type: "TownGameModePopUpView"
        property Item closeWindowButton: close
        property bool closeOnClickOutside: true
        property Item timerText: timerText
        property Item timerFillImage: timerFill
        property Item rulesCanvasGroup: rules
        property Item gameModeNameText: title
        property Item playButton: play
        property Item changeGameModeRightButton: nextMode
        property Item changeGameModeLeftButton: previousMode
        property Item changeGameModeButtonCanvasGroup: modeButtons
        property real prizeShowTime: 2.5
        property real prizeChangeAnimationTime: 1.0
        property Item prizeImage: prizeImage
        property Item cardPackImage: cardPackImage
        property Item prizeContainer: prizeContainer
        property int rulesPerPage: 4
        property Item rulePageCanvasGroup: rulePage
        property Item paginationContainer: pagination
        property var pageIndicators: [dot0, dot1]
        property Item prizeMoneyComponent: prizeMoney
        property var ruleComponents: [winCondition, bingoCounter, cardLocking, falseDaubing, autoDaub, spawnDelay, playerCount]
        property Item changeRulePageRightButton: nextPage
        property Item changeRulePageLeftButton: previousPage
        property real speechBubbleShowTime: 2.5
        property Item speechBubbleTweenComponent: bubble
        property Item speechBubbleText: bubbleText
        property Item patternVisualizer: patternCard
    }

    Slab {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1560
        height: 860
        radius: 52
        lip: 16
        shadow: 18

        TapBlocker {}
        Well {
            id: face

            anchors { fill: parent; margins: 26; topMargin: 76; bottomMargin: 40 }
            color: Theme.cream
            radius: 32

            // The rules.
            Item {
                id: rules

                x: 40
                y: 40
                width: 860
                height: face.height - 80

                Heading { x: 0; y: 0; width: 400; height: 64; size: 44; align: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.plum; outline: 0; drop: 0; textKey: "town_gamemode_rules" }
                Item {
                    id: rulePage

                    objectName: "rulePage"
                    y: 80
                    width: parent.width
                    height: 4 * 112

                    Column {
                        anchors.fill: parent
                        spacing: 8

                        RuleRow {
                            id: winCondition
                            objectName: "ruleWinCondition"
                            resources: View { type: "GameModeRuleWinCondition"; property Item localizedText: winCondition.textItem; property Item firstFullCardIcon: fullCardIcon; property Item firstBingoIcon: firstBingoIcon; property Item firstPatternsIcon: patternsIcon }
                            RuleIcon { id: fullCardIcon; source: "TownRules/rule_fullcard" }
                            RuleIcon { id: firstBingoIcon; source: "TownRules/rule_firstbingo" }
                            RuleIcon { id: patternsIcon; source: "TownRules/rule_patterns" }
                        }
                        RuleRow {
                            id: bingoCounter
                            objectName: "ruleBingoCounter"
                            resources: View { type: "GameModeRuleBingoCounter"; property Item localizedText: bingoCounter.textItem; property Item bingoCountText: bingoCountText }
                            Slab {
                                anchors.fill: parent
                                radius: 48
                                color: Theme.gold
                                Heading { id: bingoCountText; anchors { fill: parent; margins: 8; bottomMargin: 18 } size: 44 }
                            }
                        }
                        RuleRow {
                            id: cardLocking
                            objectName: "ruleCardLocking"
                            resources: View { type: "GameModeRuleCardLocking"; property Item localizedText: cardLocking.textItem; property Item freezeCardIcon: freezeIcon; property Item singleBingoIcon: singleBingoIcon; property Item badCallIcon: badCallIcon; property Item multiBingoIcon: multiBingoIcon }
                            RuleIcon { id: freezeIcon; source: "TownRules/rule_freezecard" }
                            RuleIcon { id: singleBingoIcon; source: "TownRules/rule_singlebingo" }
                            RuleIcon { id: badCallIcon; source: "TownRules/rule_badcall" }
                            RuleIcon { id: multiBingoIcon; source: "TownRules/rule_multibingo" }
                        }
                        RuleRow {
                            id: falseDaubing
                            objectName: "ruleFalseDaubing"
                            resources: View { type: "GameModeRuleFalseDaubing"; property Item localizedText: falseDaubing.textItem; property Item correctableDaubsIcon: correctIcon; property Item permanentDaubsIcon: permanentIcon }
                            RuleIcon { id: correctIcon; source: "TownRules/rule_correctdaub" }
                            RuleIcon { id: permanentIcon; source: "TownRules/rule_permanentdaub" }
                        }
                        RuleRow {
                            id: autoDaub
                            objectName: "ruleAutoDaub"
                            resources: View { type: "GameModeRuleAutoDaub"; property Item localizedText: autoDaub.textItem }
                            Picture { anchors.fill: parent; source: "TownRules/rule_autodaub" }
                        }
                        RuleRow {
                            id: spawnDelay
                            objectName: "ruleSpawnDelay"
                            resources: View { type: "GameModeRuleSpawnDelay"; property Item localizedText: spawnDelay.textItem }
                            Picture { anchors.fill: parent; source: "TownRules/rule_spawndelay" }
                        }
                        RuleRow {
                            id: playerCount
                            objectName: "rulePlayerCount"
                            resources: View { type: "GameModeRulePlayerCount"; property Item localizedText: playerCount.textItem }
                            Picture { anchors.fill: parent; source: "TownRules/rule_players" }
                        }
                    }
                }
                Row {
                    id: pagination

                    objectName: "pagination"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    spacing: 28

                    IconButton { id: previousPage; objectName: "previousRulePage"; icon: "left"; width: 88 }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 18
                        Slab { width: 36; height: 36; radius: 18; lip: 0; shadow: 0; color: Theme.creamBed
                            Slab { id: dot0; objectName: "pageDot0"; anchors.fill: parent; radius: 18; lip: 0; shadow: 0; color: Theme.daub } }
                        Slab { width: 36; height: 36; radius: 18; lip: 0; shadow: 0; color: Theme.creamBed
                            Slab { id: dot1; objectName: "pageDot1"; anchors.fill: parent; radius: 18; lip: 0; shadow: 0; color: Theme.daub } }
                    }
                    IconButton { id: nextPage; objectName: "nextRulePage"; icon: "right"; width: 88 }
                }
            }

            // The description, the first time.
            Slab {
                id: bubble

                objectName: "descriptionBubble"
                x: 40
                y: 110
                width: 860
                height: 300
                radius: 60
                color: Theme.white
                visible: false

                BodyText {
                    id: bubbleText

                    objectName: "descriptionText"
                    anchors { fill: parent; margins: 40 }
                    wrap: true
                    size: 40
                    View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade_desc" }
                }
            }

            // The prizes and Play.
            Item {
                x: 940
                y: 30
                width: face.width - 980
                height: face.height - 60

                Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: parent.width; height: 56; size: 40; color: Theme.plum; outline: 0; drop: 0; textKey: "town_gamemode_prize" }
                Slab {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 64
                    width: 360
                    height: 104
                    radius: 40
                    color: Theme.gold
                    gloss: true

                    Item {
                        id: prizeMoney

                        anchors.fill: parent
                        View { type: "CurrencyComponentView"; property Item currencyImage: prizeMoneyIcon; property Item currencyAmount: prizeMoneyAmount }
                        Picture { id: prizeMoneyIcon; x: 26; y: 14; width: 66; height: 66 }
                        Heading { id: prizeMoneyAmount; objectName: "prizeMoney"; x: 100; y: 8; width: 230; height: 76; size: 54 }
                    }
                }
                // The patterns that can be called, lit one after another.
                Slab {
                    id: patternCard

                    objectName: "patterns"
                    x: parent.width - width
                    y: 236
                    width: 190
                    height: 200
                    radius: 26
                    lip: 8
                    color: Theme.white

                    View { type: "GameModePreviewPatternVisualizer"; property Item dauberCanvasGroup: daubers; property var daubersImages: daubers.dots }
                    Grid {
                        anchors.centerIn: parent
                        columns: 5
                        spacing: 5
                        Repeater { model: 25; Slab { width: 28; height: 28; radius: 8; lip: 0; shadow: 0; outline: 0; color: Theme.creamBed } }
                    }
                    Item {
                        id: daubers

                        property var dots: [d0, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24]

                        objectName: "daubers"
                        anchors.centerIn: parent
                        width: 5 * 28 + 4 * 5
                        height: width
                        opacity: 0
                        Dot { id: d0; cell: 0 } Dot { id: d1; cell: 1 } Dot { id: d2; cell: 2 } Dot { id: d3; cell: 3 } Dot { id: d4; cell: 4 }
                        Dot { id: d5; cell: 5 } Dot { id: d6; cell: 6 } Dot { id: d7; cell: 7 } Dot { id: d8; cell: 8 } Dot { id: d9; cell: 9 }
                        Dot { id: d10; cell: 10 } Dot { id: d11; cell: 11 } Dot { id: d12; cell: 12 } Dot { id: d13; cell: 13 } Dot { id: d14; cell: 14 }
                        Dot { id: d15; cell: 15 } Dot { id: d16; cell: 16 } Dot { id: d17; cell: 17 } Dot { id: d18; cell: 18 } Dot { id: d19; cell: 19 }
                        Dot { id: d20; cell: 20 } Dot { id: d21; cell: 21 } Dot { id: d22; cell: 22 } Dot { id: d23; cell: 23 } Dot { id: d24; cell: 24 }
                    }
                }
                Item {
                    id: prizeContainer

                    x: 0
                    y: 196
                    width: 320
                    height: 300

                    Picture { id: cardPackImage; objectName: "cardPackImage"; x: 0; y: 40; width: 220; height: 220 }
                    Picture { id: prizeImage; objectName: "prizeImage"; x: 130; y: 60; width: 190; height: 190 }
                }
                SlabButton {
                    id: play

                    objectName: "play"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: timer.top; bottomMargin: 28 }
                    width: 400
                    height: 124
                    color: Theme.go
                    textKey: "town_gamemode_play"
                    textSize: 56
                }
                Item {
                    id: timer

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 440
                    height: 64

                    Well { id: timerBed; x: 60; y: 10; width: 380; height: 44; radius: 22
                        Picture { id: timerFill; anchors { fill: parent; margins: 5 } source: "Effects/bar"; mode: Picture.Stretch; fill: Picture.Horizontal; tint: Theme.gold }
                        BodyText { id: timerText; objectName: "timerText"; anchors.fill: parent; size: 28; color: Theme.ink }
                    }
                    Icon { x: 0; y: 0; width: 64; height: 64; name: "clock" }
                }
            }
        }
        Item {
            anchors.fill: parent

            View { type: "WindowChrome" }
            Slab {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
                width: Math.min(Math.max(title.implicitWidth + 130, 480), frame.width - 240)
                height: 112
                color: Theme.daub
                gloss: true

                Heading {
                    id: title

                    objectName: "gameModeName"
                    anchors { fill: parent; leftMargin: 36; rightMargin: 36; bottomMargin: 12 }
                    size: 56
                    View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade" }
                }
            }
            CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: -22 } }
        }
        Item {
            id: modeButtons

            anchors.fill: parent

            IconButton { id: previousMode; objectName: "previousMode"; icon: "left"; color: Theme.plum; anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter } width: 110 }
            IconButton { id: nextMode; objectName: "nextMode"; icon: "right"; color: Theme.plum; anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter } width: 110 }
        }
    }
}
