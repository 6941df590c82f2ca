import Plumtide.Kit

// What the mails just claimed have given.
PopUpWindow {
    objectName: "inboxRewards"

    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: frame.button; property Item closeButton: frame.button; property Item itemContainer: frame.itemContainer }

    RewardListFrame { id: frame; titleKey: "mailbox_reward_title"; iconName: "mail" }
}
