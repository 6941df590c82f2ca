import Plumtide.Kit

// The friend list: the player's friends with the daily gifts, the townsfolk, the requests, and the search for players.
PopUpWindow {
    id: window

    objectName: "friendList"

    View {
        type: "PTDFriendListWindow"
        property Item closeButton: frame.closeButton
        property Item currentFriendsTabView: friendsPage
        property Item npcFriendsTabView: townsfolkPage
        property Item requestsTabView: requestsPage
        property Item invitesTabView: invitesPage
        property var tabs: [friendsPage, townsfolkPage, requestsPage, invitesPage]
        property var tabButtons: [friendsTab, townsfolkTab, requestsTab, invitesTab]
        property Item connectFbButton: connectFacebook
    }

    // A list of users whose rows are made only while they are near the viewport.
    component UserList: Item {
        id: container

        property string containerName: ""
        property bool autoDisableWhenEmpty: false
        property bool autoAddTitle: containerName !== ""

        View {
            type: "UserListContainerView"
            property string containerName: container.containerName
            property bool autoDisableWhenEmpty: container.autoDisableWhenEmpty
            property bool autoAddTitle: container.autoAddTitle
            property Item titleRoot: titleRoot
            property Item bottomRoot: bottomRoot
            property Item scrollRect: scroll
            property Item contentMaskRect: mask
            property real spacing: 10
        }

        Column { id: titleRoot; width: parent.width }
        Item {
            id: mask
            anchors { left: parent.left; right: parent.right; top: titleRoot.bottom; bottom: bottomRoot.top }
            clip: true

            ScrollView {
                id: scroll
                objectName: "scroll"
                anchors.fill: parent

                Item { objectName: "rows"; width: scroll.width }
            }
        }
        Column { id: bottomRoot; anchors.bottom: parent.bottom; width: parent.width }
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: 1680
        height: 930
        titleKey: "friendlist_title"

        ToggleGroup { id: tabGroup }
        Row {
            id: tabRow
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            spacing: 16

            Tab { id: friendsTab; objectName: "friendsTab"; width: 330; textKey: "friendlist_tab_friends"; group: tabGroup; isOn: true }
            Tab { id: townsfolkTab; objectName: "townsfolkTab"; width: 330; textKey: "friendlist_tab_townsfolk"; group: tabGroup }
            Tab {
                id: requestsTab
                objectName: "requestsTab"
                width: 330
                textKey: "friendlist_tab_requests"
                group: tabGroup

                Item {
                    id: requestsBadge
                    anchors { right: parent.right; top: parent.top; margins: -14 }
                    width: badge.width; height: badge.height
                    visible: false

                    View { type: "TabAlertView"; property Item text: badge.label; property Item gameObject: requestsBadge }
                    Badge { id: badge; objectName: "badge"; text: "0" }
                }
            }
            Tab { id: invitesTab; objectName: "invitesTab"; width: 330; textKey: "friendlist_tab_invites"; group: tabGroup }
        }

        Item {
            id: pages
            anchors { fill: parent; margins: 22; topMargin: 130 }

            Item {
                id: friendsPage
                objectName: "friends"
                anchors.fill: parent

                View {
                    type: "PTDRealFriendsTabView"
                    property Item friendListContainerView: friendList
                    property Item filterInputField: filter
                    property Item cancelFilterButton: clearFilter
                    property Item sendAllGiftsButton: sendAll
                    property Item sendAndOpenAllGiftsButton: sendAndOpenAll
                    property Item giftTimerText: giftTimer
                    property Item friendLimitText: friendCount
                    property Item giftAmountText: giftAmount
                }

                Well {
                    id: header
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 120
                    color: Theme.creamBed
                    radius: 30

                    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "gift"; width: 76 }
                    Column {
                        anchors { left: parent.left; leftMargin: 112; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        BodyText { id: giftAmount; objectName: "giftsLeft"; width: 520; height: 46; rich: true; size: 32; align: Qt.AlignLeft | Qt.AlignVCenter }
                        BodyText { id: giftTimer; objectName: "giftReset"; width: 520; height: 46; rich: true; size: 32; align: Qt.AlignLeft | Qt.AlignVCenter }
                    }
                    SlabButton {
                        id: sendAll
                        objectName: "sendAll"
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        width: 380; height: 96
                        icon: "gift"
                        color: Theme.go
                        textKey: "btn_friend_send_all"
                    }
                    SlabButton {
                        id: sendAndOpenAll
                        objectName: "sendAndOpenAll"
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        width: 380; height: 96
                        icon: "gift"
                        color: Theme.gold
                        textKey: "btn_friend_send_open_all"
                    }
                }

                TextBox {
                    id: filter
                    objectName: "filter"
                    anchors { left: parent.left; top: header.bottom; topMargin: 16 }
                    width: 620
                    placeholderKey: "friendlist_filter_hint"
                }
                IconButton {
                    id: clearFilter
                    objectName: "clearFilter"
                    anchors { left: filter.right; leftMargin: 12; verticalCenter: filter.verticalCenter }
                    width: 88
                    icon: "close"
                    color: Theme.plum
                }
                Slab {
                    anchors { right: parent.right; verticalCenter: filter.verticalCenter }
                    width: 200; height: 72
                    radius: 36
                    color: Theme.plum
                    lip: 6

                    Icon { x: 14; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 } name: "heart"; width: 44 }
                    Heading { id: friendCount; objectName: "count"; anchors { fill: parent; leftMargin: 56; bottomMargin: 6 } size: 32 }
                }
                BodyText {
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: friendList.verticalCenter }
                    width: parent.width - 200
                    visible: !friendList.visible
                    wrap: true
                    color: Theme.plum
                    textKey: "friendlist_no_friends"
                }
                UserList {
                    id: friendList
                    objectName: "list"
                    anchors { left: parent.left; right: parent.right; top: filter.bottom; topMargin: 16; bottom: parent.bottom }
                    autoDisableWhenEmpty: true
                }
            }

            Item {
                id: townsfolkPage
                objectName: "townsfolk"
                anchors.fill: parent
                visible: false

                View { type: "NpcFriendsTabView"; property Item friendListContainerView: townsfolkList }

                UserList {
                    id: townsfolkList
                    objectName: "list"
                    anchors.fill: parent
                    containerName: "friendlist_list_townsfolk"
                }
            }

            Item {
                id: requestsPage
                objectName: "requests"
                anchors.fill: parent
                visible: false

                View {
                    type: "RequestsTabView"
                    property Item incomingRequestsContainerView: incoming
                    property Item outgoingRequestsContainerView: outgoing
                    property Item tabAlertView: requestsBadge
                }

                BodyText {
                    anchors.centerIn: parent
                    width: parent.width - 200
                    visible: !incoming.visible && !outgoing.visible
                    wrap: true
                    color: Theme.plum
                    textKey: "friendlist_no_requests"
                }
                UserList {
                    id: incoming
                    objectName: "incoming"
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: parent.width / 2 - 10
                    containerName: "friendlist_list_incoming"
                    autoDisableWhenEmpty: true
                }
                UserList {
                    id: outgoing
                    objectName: "outgoing"
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: parent.width / 2 - 10
                    containerName: "friendlist_list_outgoing"
                    autoDisableWhenEmpty: true
                }
            }

            Item {
                id: invitesPage
                objectName: "invites"
                anchors.fill: parent
                visible: false

                View {
                    type: "InvitesTabView"
                    property Item searchResultsContainerView: searchResults
                    property Item recommendedContainerView: recommended
                    property Item facebookContainerView: facebook
                    property Item inputField: search
                    property Item searchButton: searchButton
                    property Item cancelSearchButton: cancelSearch
                    property Item nobodyFoundText: nobodyFound
                }

                TextBox {
                    id: search
                    objectName: "search"
                    anchors { left: parent.left; top: parent.top }
                    width: 700
                    placeholderKey: "friendlist_search_hint"
                }
                SlabButton {
                    id: searchButton
                    objectName: "searchButton"
                    anchors { left: search.right; leftMargin: 12; verticalCenter: search.verticalCenter }
                    width: 260; height: 88
                    color: Theme.action
                    textKey: "btn_friend_search"
                }
                IconButton {
                    id: cancelSearch
                    objectName: "cancelSearch"
                    anchors { left: searchButton.right; leftMargin: 12; verticalCenter: search.verticalCenter }
                    width: 88
                    icon: "close"
                    color: Theme.plum
                    visible: false
                }
                SlabButton {
                    id: connectFacebook
                    objectName: "connectFacebook"
                    anchors { right: parent.right; verticalCenter: search.verticalCenter }
                    width: 300; height: 88
                    icon: "facebook"
                    color: Theme.action
                    textKey: "btn_friend_connect_facebook"
                }
                UserList {
                    id: searchResults
                    objectName: "searchResults"
                    anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: 16; bottom: parent.bottom }
                    containerName: "friendlist_list_search"
                    visible: false
                }
                // A search that found nobody says so above the players suggested instead.
                BodyText {
                    id: nobodyFound
                    objectName: "nobodyFound"
                    anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: 16 }
                    height: 44
                    size: 32
                    elide: true
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    visible: false
                }
                UserList {
                    id: recommended
                    objectName: "recommended"
                    anchors { left: parent.left; right: parent.right; top: nobodyFound.visible ? nobodyFound.bottom : search.bottom; topMargin: 16; bottom: facebook.visible ? facebook.top : parent.bottom }
                    containerName: "friendlist_list_recommended"
                }
                UserList {
                    id: facebook
                    objectName: "facebook"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 320
                    containerName: "friendlist_list_facebook"
                    autoDisableWhenEmpty: true
                }
            }
        }
    }
}
