import Plumtide.Kit

// A small bubble beside a member, which takes the member out of the party.
Item {
    objectName: "removeFriend"
    anchors.fill: parent

    View { type: "RemoveFriendPopupView"; property point contentOffset: Qt.point(-260, 0); property Item backKeyButton: cancelButton }
    View {
        type: "TweenTransitionHandler"
        property var showAnimationInfo: [{ tweenAnimation: grow }]
        property var hideAnimationInfo: [{ tweenAnimation: grow, playBackwards: true, overriddenTimeScale: 1.6 }]
    }
    Tween { id: grow; target: content; property: "scale"; from: 0; to: 1; duration: 0.25; ease: "OutBack" }

    Button { id: background; objectName: "removeBackground"; anchors.fill: parent }

    Slab {
        id: content

        width: 420
        height: 260
        color: Theme.cream
        radius: 40

        TapBlocker {}
        BodyText {
            id: userName
            objectName: "name"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            height: 60
            size: 40
            elide: true
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            spacing: 20
            SlabButton { id: cancelButton; objectName: "cancel"; width: 170; height: 100; color: Theme.action; textKey: "btn_cancel"; textSize: 34 }
            SlabButton { id: removeButton; objectName: "remove"; width: 170; height: 100; color: Theme.danger; textKey: "btn_remove"; textSize: 34 }
        }
    }
}
