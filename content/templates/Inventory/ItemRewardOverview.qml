import Plumtide.Kit

// TODO(topbar): make this the game's own line, which shows the reward and pops in
Item {
    width: 220
    height: 260

    View { type: "RewardOverviewWindowItem" }

    Picture { id: itemIcon; anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180 }
    Heading { id: itemName; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
