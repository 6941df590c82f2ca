import Plumtide.Engine
import Plumtide.Kit

// The town's welcome letter, which the new player signs with the name of their choice. The name dialog pops up over
// the letter, and the overlay covers both while the name goes to the server.
PopUpWindow {
    objectName: "welcomeLetter"

    View {
        type: "NameSelectionLetterView"
        property Item signButton: signButton
        property Item signedNameText: signedName
        property Item nameSelectionDialog: nameDialog
        property Item renameDialogTransitionHandler: nameDialog
        property Item loaderOverlay: overlay
    }

    Item {
        id: letter

        anchors.centerIn: parent
        width: 1240
        height: 868

        TapBlocker {}
        Picture { anchors.fill: parent; source: "FTUE/letter_paper.png"; mode: Picture.Stretch }

        Column {
            anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter }
            width: 960
            spacing: 30

            BodyText { width: parent.width; size: 64; family: Theme.logoFont; bold: false; color: Theme.plum; textKey: "ftue_letter_title" }
            BodyText {
                objectName: "letterBody"
                width: parent.width
                size: 36
                wrap: true
                align: Qt.AlignLeft | Qt.AlignTop
                textKey: "ftue_letter_body"
            }
            BodyText { width: parent.width; size: 34; align: Qt.AlignLeft; color: Theme.dusk; textKey: "ftue_letter_closing" }
        }

        // The signature, written on the line of the paper. The sign button stands there until the letter is signed.
        Item {
            id: signatureLine

            anchors { left: parent.left; leftMargin: 248; bottom: parent.bottom; bottomMargin: 114 }
            width: 446
            height: 110

            BodyText {
                id: signedName
                objectName: "signature"
                anchors.fill: parent
                visible: false
                size: 60
                family: Theme.logoFont
                bold: false
                rich: true
                align: Qt.AlignHCenter | Qt.AlignBottom
                color: Theme.ink
            }
        }
        Picture {
            anchors { right: parent.right; rightMargin: 120; bottom: parent.bottom; bottomMargin: 60 }
            width: 200
            height: 200
            source: "FTUE/wax_seal.png"
        }
        SlabButton {
            id: signButton
            objectName: "sign"
            anchors { horizontalCenter: signatureLine.horizontalCenter; bottom: signatureLine.bottom; bottomMargin: 4 }
            width: 320
            color: Theme.go
            textKey: "btn_signletter"
            visible: false

            Picture {
                anchors { left: parent.right; leftMargin: -36; bottom: parent.top; bottomMargin: -40 }
                width: 96
                height: 96
                source: "FTUE/quill.png"
            }
        }

        Slab {
            id: nameDialog

            objectName: "nameDialog"
            anchors.centerIn: parent
            width: 860
            height: 480
            radius: 44
            lip: 14
            shadow: 18
            visible: false

            View { type: "NameSelectionDialog"; property Item acceptButton: acceptButton; property Item nameInputField: nameField; property Item ruleText: ruleText; property Item brokenRuleText: brokenRuleText }
            View {
                type: "TweenTransitionHandler"
                property var showAnimationInfo: [{ tweenAnimation: grow }, { tweenAnimation: fade }]
                property var hideAnimationInfo: [
                    { tweenAnimation: grow, playBackwards: true, overriddenTimeScale: 1.8 },
                    { tweenAnimation: fade, playBackwards: true, overriddenTimeScale: 1.3 }
                ]
            }
            Tween { id: grow; target: nameDialog; property: "scale"; from: 0.8; to: 1; duration: 0.28; ease: "OutBack" }
            Tween { id: fade; target: nameDialog; property: "opacity"; from: 0; to: 1; duration: 0.2 }

            TapBlocker {}
            Column {
                anchors.centerIn: parent
                spacing: 36

                Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 48; textKey: "ftue_letter_name_title" }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    // As wide as the profile's: the longest name, of the widest letter, stands whole in it.
                    TextBox { id: nameField; objectName: "name"; width: 760; placeholderKey: "ftue_letter_name_hint" }
                    // On plum: white, and a broken rule in gold.
                    BodyText { id: ruleText; objectName: "rule"; width: 760; height: 40; size: 28; bold: false; color: Theme.white; visible: false }
                    BodyText { id: brokenRuleText; objectName: "brokenRule"; width: 760; height: 40; size: 28; color: Theme.gold; visible: false }
                }
                SlabButton { id: acceptButton; objectName: "accept"; anchors.horizontalCenter: parent.horizontalCenter; width: 340; color: Theme.go; textKey: "btn_ok" }
            }
        }
    }

    LoadingOverlay { id: overlay }
}
