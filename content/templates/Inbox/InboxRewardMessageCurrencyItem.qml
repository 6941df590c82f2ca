import Plumtide.Kit

// One item of a mail's reward: its picture and how many.
Well {
    objectName: "rewardItem"
    width: 150
    height: 140

    View { type: "RewardComponentView" }

    Picture { id: currencyImage; anchors { fill: parent; margins: 18; bottomMargin: 50 } }
    Heading { id: currencyAmount; objectName: "amount"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 } size: 34 }
}
