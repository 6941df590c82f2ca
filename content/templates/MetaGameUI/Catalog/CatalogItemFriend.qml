import "../../CoreGameUI/Lobby/Friends"

// The townsperson whose friendship wins a catalog prize, over the corner of the prize's place. A place makes it when
// it first shows such a prize.
FriendAvatar {
    objectName: "townsperson"
    anchors.fill: parent
}
