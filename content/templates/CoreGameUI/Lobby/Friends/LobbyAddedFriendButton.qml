import Plumtide.Kit

// A member of the party in a slot, with a spinner until the invitation is answered.
Item {
    id: member

    width: 120
    height: 150

    View { type: "FriendButton"; property Item button: tap; property Item friendAvatarComponentView: avatar; property Item anim: memberAnimator }

    StateAnimator {
        id: memberAnimator
        Clip { name: "Waiting" }
        Clip {
            name: "Joined"; trigger: "joined"
            Track { target: avatar; property: "scale"; times: [0, 0.15, 0.35]; values: [1, 1.2, 1]; ease: "OutBack" }
        }
    }

    Button {
        id: tap
        objectName: "member"
        anchors.fill: parent

        FriendAvatar { id: avatar; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } width: 104; height: 104 }
        Item {
            id: pendingContainer
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 104
            height: 104
            Slab { anchors.fill: parent; radius: width / 2; color: Theme.ink; opacity: 0.55; lip: 0; shadow: 0; outline: 0 }
            Icon { id: pending; anchors.centerIn: parent; name: "ring"; width: 70 }
        }
        BodyText {
            id: nameText
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 38
            color: Theme.white
            size: 26
            elide: true
        }
    }
}
