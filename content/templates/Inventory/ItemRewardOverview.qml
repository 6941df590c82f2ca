import Plumtide.Kit

Well {
    id: rewardComponentView

    objectName: "reward"
    width: 230
    height: 260

    View { type: "PtdRewardOverviewWindowItem" }
    View { type: "RewardComponentView" }

    Picture { id: currencyImage; anchors { fill: parent; margins: 26; bottomMargin: 80 } }
    Heading { id: currencyAmount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 } size: 48 }
}
