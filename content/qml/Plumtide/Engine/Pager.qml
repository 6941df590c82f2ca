import QtQuick
import Plumtide.Native

// A row of equal pages, of which one at a time rests in the middle.
Item {
    id: pager

    default property alias pages: row.data
    readonly property Item content: row
    property bool interactable: true
    property bool manualScrolling: false
    // A tap on a page that takes no tap itself turns the pager to that page.
    property bool turnsOnTap: false
    property real pageWidth: width
    property alias spacing: row.spacing
    property int currentPage: 0
    property real position: 0
    readonly property real pitch: pageWidth + spacing
    readonly property int pageCount: pitch > 0 ? Math.round((row.width + spacing) / pitch) : 0

    signal dragStarted
    signal settled

    function snap() {
        if (manualScrolling)
            return
        glide.to = currentPage
        glide.restart()
    }

    function finishSnap() {
        glide.stop()
        position = currentPage
        settled()
    }

    clip: true
    onManualScrollingChanged: manualScrolling ? glide.stop() : snap()
    // Moved by code, the pager is on whichever page is nearest to the middle.
    onPositionChanged: {
        if (!manualScrolling || pageCount === 0)
            return
        const page = Math.max(0, Math.min(Math.round(position), pageCount - 1))
        if (page !== currentPage)
            currentPage = page
    }

    data: [
        View { type: "Platform::Pager"; widget: true },
        NumberAnimation {
            id: glide
            target: pager; property: "position"; duration: 250; easing.type: Easing.OutCubic
            onFinished: pager.settled()
        },
        Item {
            id: grip
            onXChanged: if (area.drag.active) pager.position = area.grabbedAt - (x - area.grabbedX) / pager.pitch
        },
        MouseArea {
            id: area

            property real grabbedAt: 0
            // The drag moves the grip on from wherever the previous one left it.
            property real grabbedX: 0
            // A short swipe is enough to turn the page.
            readonly property real swipe: 0.15

            function grab() {
                glide.stop()
                grabbedAt = pager.position
                grabbedX = grip.x
                pager.dragStarted()
            }

            function turnTo(x) {
                if (!pager.interactable || pager.manualScrolling || pager.pitch <= 0)
                    return
                const page = Math.round((x - row.x - pager.pageWidth / 2) / pager.pitch)
                if (page < 0 || page >= pager.pageCount || page === pager.currentPage)
                    return
                pager.dragStarted()
                pager.currentPage = page
                pager.snap()
            }

            function letGo() {
                const moved = pager.position - grabbedAt
                const page = Math.round(pager.position + Math.sign(moved) * (0.5 - swipe))
                pager.currentPage = Math.max(0, Math.min(page, pager.pageCount - 1))
                pager.snap()
            }

            anchors.fill: parent
            drag { target: pager.interactable ? grip : null; axis: Drag.XAxis; filterChildren: true }
            drag.onActiveChanged: drag.active ? grab() : letGo()
            onClicked: (mouse) => { if (pager.turnsOnTap) turnTo(mouse.x) }

            Row {
                id: row
                x: (pager.width - pager.pageWidth) / 2 - pager.position * pager.pitch
                height: pager.height
            }
        }
    ]
}
