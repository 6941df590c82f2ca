import QtQuick
import QtQuick.Dialogs
import Plumtide.Native

// The desktop's own file dialog where it has one, and else Qt's.
Item {
    id: picker

    property alias title: dialog.title
    property alias folder: dialog.currentFolder
    property string file

    signal closed

    function open() {
        dialog.open()
    }

    View { type: "Platform::FilePicker"; widget: true }

    FileDialog {
        id: dialog
        nameFilters: ["(*.png *.jpg *.jpeg *.gif)"]
        onAccepted: {
            picker.file = decodeURIComponent(selectedFile.toString().replace("file://", ""))
            picker.closed()
        }
        onRejected: picker.closed()
    }
}
