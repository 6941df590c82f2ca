import Plumtide.Kit

Toast {
    id: toast

    sortingLayer: "Screen"
    sortingOrder: 50
    objectName: "sectionToast"

    View { type: "SectionToastView"; property Item toastButton: toast.button }

    Well {
        x: 18; y: 16; width: 150; height: 110

        Picture { id: sectionPreviewImage; anchors { fill: parent; margins: 8 } }
    }
    Picture { id: locationIndicator; x: -14; y: -14; width: 56; height: 56; source: "Icons/home" }
    BodyText {
        id: locationNameText

        x: 182; y: 18; width: 266; height: 54
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 38

        View { type: "LocalizedText"; property string localizedKey: "section_name_clubhouse" }
    }
    BodyText {
        x: 182; y: 74; width: 266; height: 44
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 30
        color: Theme.daub
        textKey: "progress_section_caption"
    }
}
