import Plumtide.Kit

// What the registration's gift held.
PopUpWindow {
    objectName: "registrationRewards"

    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: frame.button; property Item closeButton: frame.button; property Item itemContainer: frame.itemContainer }

    RewardListFrame { id: frame; titleKey: "lbl_registrationreward_title"; iconName: "gift" }
}
