import Plumtide.Kit

// The gifts that the player has just claimed from friends.
PopUpWindow {
    objectName: "giftRewards"

    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: frame.button; property Item closeButton: frame.button; property Item itemContainer: frame.itemContainer }

    RewardListFrame { id: frame; titleKey: "gift_reward_title"; iconName: "gift" }
}
