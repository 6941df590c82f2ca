import Plumtide.Engine
import Plumtide.Kit

// One unlink button of the account settings; the pop-up makes one for each provider that the account is linked to.
SlabButton {
    id: unlinkButton

    objectName: "unlink"
    width: 560
    color: Theme.danger
    icon: "key"

    View { type: "LocalizedText"; property string localizedKey: "btn_unlinkall" }
    View { type: "LocalizedButtonHolder"; property Item localizedText: unlinkButton; property Item button: unlinkButton }
}
