import Plumtide.Engine
import Plumtide.Kit

// One language: a gold slab with a tick while it is the one spoken.
Item {
    width: parent ? parent.width : 520
    height: Theme.tapSize + 16

    View { type: "LanguageItem" }

    Toggle {
        id: languageToggle

        objectName: "language"
        anchors.fill: parent

        Slab {
            anchors.fill: parent
            color: languageToggle.isOn ? Theme.gold : Theme.action
            radius: height * 0.36
            lip: 10
            gloss: true
            scale: languageToggle.down ? 0.95 : 1

            Heading { id: languageName; anchors { fill: parent; leftMargin: 40; rightMargin: 110; bottomMargin: parent.lip } size: 40 }
            Icon { name: "check"; visible: languageToggle.isOn; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } }
        }
    }
}
