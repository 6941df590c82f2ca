import Plumtide.Kit

// A row of the missions popup.
MissionRow {
    id: row

    objectName: "missionRow"
    givesAway: false

    View {
        type: "CommonMissionListItemView"
        property Item collectButton: row.collectButton
        property Item deleteMissionButton: row.deleteMissionButton
        property Item missionButton: row.missionButton
        property Item missionImage: row.missionImage
        property Item missionIconParent: row.missionIconParent
        property Item descriptionLocalizedText: row.descriptionLocalizedText
        property Item progressSlider: row.progressSlider
        property Item progressTextField: row.progressTextField
        property var rewardList: row.rewardList
        property Item itemAnimator: row.itemAnimator
        property Item npcAvatarRoot: row.npcAvatarRoot
        property Item currencyComponentView: row.currencyComponentView
        property Item collectButtonText: row.collectButtonText
        property Item collectLoadingObject: row.collectLoadingObject
        property Item scaled: row.scaled
    }
}
