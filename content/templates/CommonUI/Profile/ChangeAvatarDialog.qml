import Plumtide.Engine
import Plumtide.Kit

// Three ways to a new avatar, side by side: one's own picture, a preset, and Facebook's.
PopUpWindow {
    objectName: "changeAvatar"

    View { type: "ChangeAvatarDialogView"; property Item closeWindowButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: facebookHolder.visible ? 1380 : 960
        height: 700
        titleKey: "profile_avatar_title"

        Row {
            anchors.centerIn: parent
            spacing: 60

            Column {
                spacing: 20
                BodyText { width: 380; size: 34; textKey: "profile_avatar_own" }
                Slab {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260; height: 260; radius: 130; color: Theme.daub; lip: 0; shadow: 6
                    Picture { id: customImage; anchors { fill: parent; margins: 12 } radius: width / 2 }
                    IconButton { id: customAvatarButton; objectName: "pick"; anchors { right: parent.right; bottom: parent.bottom; margins: -10 } icon: "plus"; width: 96 }
                }
                SlabButton {
                    id: customSelectButton

                    objectName: "selectOwn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    color: Theme.go
                    textKey: "profile_avatar_select"
                    Spinner { id: customLoading; anchors.centerIn: parent; width: 70 }
                }
            }

            Column {
                spacing: 20
                BodyText { id: counterText; objectName: "counter"; width: 380; size: 34 }
                Item {
                    width: 380
                    height: 260
                    IconButton { id: previousButton; objectName: "previous"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } icon: "left"; width: 88 }
                    Slab {
                        anchors.centerIn: parent
                        width: 200; height: 200; radius: 100; color: Theme.action; lip: 0; shadow: 6
                        Picture { id: presetImage; objectName: "preset"; anchors { fill: parent; margins: 10 } radius: width / 2 }
                    }
                    IconButton { id: nextButton; objectName: "next"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "right"; width: 88 }
                }
                SlabButton { id: presetSelectButton; objectName: "selectPreset"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; color: Theme.go; textKey: "profile_avatar_select" }
            }

            Column {
                id: facebookHolder

                spacing: 20
                BodyText { width: 380; size: 34; textKey: "profile_avatar_facebook" }
                Slab {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260; height: 260; radius: 130; color: Theme.action; lip: 0; shadow: 6
                    Picture { id: facebookImage; anchors { fill: parent; margins: 12 } radius: width / 2 }
                }
                SlabButton { id: facebookSelectButton; objectName: "selectFacebook"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; color: Theme.go; icon: "facebook"; textKey: "profile_avatar_select" }
            }
        }
    }
}
