import Plumtide.Kit

ScreenCanvas {
    objectName: "preloading"

    View { type: "PreloadingScreenView" }

    ProgressBar {
        id: scrollbar

        objectName: "bar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: loadingProgressMessage.top; bottomMargin: 12 }
        width: 860
        height: 64
    }
    Heading {
        id: loadingProgressMessage

        objectName: "message"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
        width: 900
        height: 60
        size: 40
    }
    Heading {
        id: copyrightText

        objectName: "copyright"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        size: 26
    }
}
