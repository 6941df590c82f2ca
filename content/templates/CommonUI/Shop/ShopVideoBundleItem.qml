import Plumtide.Engine
import Plumtide.Kit

// A tile that pays a reward for a video.
Item {
    width: 330
    height: 290

    View { type: "PTDRewardedVideoBundleView" }

    Slab { anchors.fill: parent; color: Theme.cream; radius: 36; lip: 10; shadow: 8 }
    Icon { id: currencyAnimateOrigin; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } name: "eye"; width: 110 }
    Heading { id: rewardText; anchors { left: parent.left; right: parent.right; top: currencyAnimateOrigin.bottom; margins: 16 } height: 56; size: 40 }
    Item {
        id: timerHolder
        anchors { horizontalCenter: parent.horizontalCenter; top: rewardText.bottom }
        width: 200
        height: 44
        BodyText { id: timerTextField; anchors.fill: parent; size: 28 }
    }
    SlabButton { id: priceButton; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 } height: 76; color: Theme.go; icon: "eye" }
}
