import Plumtide.Kit

// Every piece of the kit on one screen.
ScreenCanvas {
    Backdrop {}

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Logo { x: 70; y: 10; size: 150 }
        Particles {
            x: 70; y: 40; width: 540; height: 140
            source: "Effects/sparkle"; autoPlay: true; rate: 5
            speed: Qt.point(0.05, 0.3); size: Qt.point(0.2, 0.45); spin: Qt.point(-90, 90); fadeOut: 0.7
        }

        Row {
            anchors { right: parent.right; rightMargin: 70; top: parent.top; topMargin: 56 }
            spacing: 28

            Counter { icon: "Icons/coin"; text: "1 250 000"; width: 320 }
            Counter { icon: "Icons/gem"; text: "64" }
            Counter { icon: "Icons/bolt"; text: "3" }
            IconButton { icon: "gear"; width: 92 }
        }

        Column {
            x: 70; y: 240
            spacing: 34

            Row {
                spacing: 28
                SlabButton { objectName: "play"; text: "Play"; color: Theme.go; width: 270 }
                SlabButton { text: "250"; icon: "coin"; color: Theme.gold; width: 270 }
                SlabButton { text: "Leave"; color: Theme.danger; width: 270 }
            }
            Row {
                spacing: 28
                SlabButton { text: "Freunde zur Party einladen"; width: 568 }
                SlabButton { objectName: "locked"; text: "Locked"; icon: "lock"; interactable: false; width: 270 }
            }
            Row {
                spacing: 23
                IconButton { icon: "menu" }
                IconButton { icon: "home"; color: Theme.plum }
                IconButton {
                    icon: "mail"
                    Badge { text: "12"; anchors { right: parent.right; top: parent.top; margins: -16 } }
                }
                IconButton { icon: "gift"; color: Theme.gold }
                IconButton { icon: "plus"; color: Theme.go }
                IconButton { icon: "info"; color: Theme.sea }
                IconButton { icon: "clock"; color: Theme.daub }
            }

            Slab {
                width: 866
                height: 330

                Pager {
                    id: pager
                    objectName: "pager"
                    anchors { fill: parent; margins: 5; topMargin: 26; bottomMargin: 100 }
                    pageWidth: 200
                    spacing: 20
                    currentPage: 2
                    position: 2

                    Repeater {
                        model: ["B", "I", "N", "G", "O"]
                        Slab {
                            width: pager.pageWidth
                            height: 190
                            color: Theme.columns[index]
                            gloss: true
                            scale: 1 - 0.12 * Math.min(1, Math.abs(pager.position - index))
                            Heading { anchors { fill: parent; bottomMargin: 14 } text: modelData; size: 110 }
                        }
                    }
                }
                Icon { name: "star"; width: 76; x: 34; y: 222; z: 1 }
                ProgressBar { x: 76; y: 236; width: 750; value: 0.62; text: "620 / 1 000"; color: Theme.daub }
            }
        }

        PopUpFrame {
            x: 1010; y: 262; width: 830; height: 740
            title: "The kit"

            Column {
                anchors { fill: parent; margins: 30; topMargin: 26 }
                spacing: 14

                Row {
                    spacing: 8
                    ToggleGroup { id: tabs }
                    Tab { text: "Friends"; group: tabs; isOn: true; width: 234 }
                    Tab { text: "Requests"; group: tabs; width: 234 }
                    Tab { text: "Invites"; group: tabs; width: 234 }
                }
                BodyText {
                    width: parent.width
                    wrap: true
                    rich: true
                    text: "Daub the <color=" + Theme.daub + ">called numbers</color>, finish a <u>pattern</u> and shout "
                          + "<size=125%><i>Bingo!</i></size>"
                }
                TextBox { objectName: "name"; width: parent.width; placeholder: "Your name" }
                Row {
                    spacing: 26
                    Switch { isOn: true }
                    CheckBox { isOn: true }
                    SlideBar { value: 0.4; width: 430 }
                }
                Row {
                    spacing: 26

                    Well {
                        width: 560
                        height: 136

                        ScrollView {
                            anchors { fill: parent; margins: 4; leftMargin: 28 }
                            Column {
                                topPadding: 10
                                Repeater {
                                    model: ["Bingo Hall", "Cafeteria", "Lounge", "Terrace", "Victory Garden"]
                                    BodyText { text: modelData; height: 48 }
                                }
                            }
                        }
                    }
                    Spinner { anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
