import Plumtide.Kit

BodyText {
    id: line
    objectName: "line"

    anchors.fill: parent
    align: Qt.AlignLeft | Qt.AlignTop
    rich: true
    wrap: true
    size: 44

    View { type: "TextDialogComponent"; property Item text: line }
}
