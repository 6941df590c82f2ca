import Plumtide.Kit

// The questions that players often ask, over everything the game shows.
ScreenCanvas {
    View { type: "HelpDeskFaqView"; property Item close: frame.closeButton }

    TapBlocker {
        objectName: "helpDeskFaqs"

        Sorted { layer: "Foreground" }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.6 }

        PopUpFrame {
            id: frame

            // As large as a device's help desk draws its screens, so that no window of the game peeks out around it.
            anchors.centerIn: parent
            width: Math.min(parent.width - 160, 1440)
            height: Math.min(parent.height - 120, 960)
            titleKey: "helpdesk_faq_title"

            Well {
                anchors { fill: parent; margins: 36 }
                color: Theme.white

                ScrollView {
                    id: scroll

                    objectName: "scroll"
                    anchors { fill: parent; margins: 24 }

                    Column {
                        id: entries

                        width: scroll.width
                        spacing: 16
                    }
                }
            }
        }
    }
}
