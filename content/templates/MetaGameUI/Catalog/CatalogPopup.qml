import Plumtide.Kit

// The furniture catalog: a carousel of its collections, sorted by the quick selector above it, and the books that
// open from it.
PopUpWindow {
    id: window

    objectName: "catalog"

    View {
        type: "CatalogPopUpView"
        property Item closeWindowButton: close
        property bool closeOnClickOutside: true
        property Item carouselScroller: carousel
        property Item catalogItemParent: carousel.content
        property Item unusedItemHolder: unused
        property Item openCatalogButton: openButton
        property Item leftArrowButton: leftArrow
        property Item rightArrowButton: rightArrow
        property Item catalogTitleIndicator: titleIndicator
        property Item filter: filterRow
        property Item catalogPagePool: pagePool
        property var bookComponents: [furnitureBook, prizeBook]
        property var placeholderCarouselItems: [placeholder0, placeholder1, placeholder2, placeholder3, placeholder4, placeholder5]
        property var bookOpenTweens: [faceFade, faceGrow]
    }

    Item { id: unused; visible: false }

    Slab {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 1560
        height: 880
        radius: 52
        lip: 16
        shadow: 18

        TapBlocker {}
        Item {
            id: face

            anchors.fill: parent
            opacity: 0

            Tween { id: faceFade; target: face; property: "opacity"; from: 0; to: 1; duration: 0.25 }
            Tween { id: faceGrow; target: face; property: "scale"; from: 0.92; to: 1; duration: 0.25; ease: "OutBack" }

            Heading { x: 0; y: 16; width: parent.width; height: 80; size: 60; textKey: "catalog_title" }
            Row {
                id: filterRow

                objectName: "filters"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
                spacing: 18

                View { type: "CatalogFilter"; property var selectorItems: [clubhouseFilter, royalFilter, townFilter, prizeFilter, completedFilter] }

                CatalogFilterButton { id: clubhouseFilter; objectName: "filterClubhouse"; catalogTypes: [10101]; textKey: "catalog_filter_clubhouse" }
                CatalogFilterButton { id: royalFilter; objectName: "filterRoyal"; catalogTypes: [10102]; textKey: "catalog_filter_royal" }
                CatalogFilterButton { id: townFilter; objectName: "filterTown"; catalogTypes: [10105, 10106, 10107, 10108]; textKey: "catalog_filter_town" }
                CatalogFilterButton { id: prizeFilter; objectName: "filterPrizes"; catalogTypes: [10103]; textKey: "catalog_filter_prizes" }
                CatalogFilterButton { id: completedFilter; objectName: "filterCompleted"; viewType: "CatalogCompletedFilterItem"; startValue: false; textKey: "catalog_filter_completed" }
            }
            Well {
                id: shelf

                anchors { fill: parent; margins: 30; topMargin: 210; bottomMargin: 150 }
                color: Theme.night
                radius: 36

                Pager {
                    id: carousel

                    objectName: "carousel"
                    // Clear of the arrows at its sides, which would stand over the entries that slide under them,
                    // and as wide as three entries and their spacings: at rest it shows the chosen one and its
                    // neighbours whole, and cuts none off at its sides.
                    anchors { fill: parent; topMargin: 20; bottomMargin: 10; leftMargin: 200; rightMargin: 200 }
                    // As wide as an entry: the pager puts page n at n page widths and spacings, so a page wider than
                    // its entry slides the row off the chosen one, a little more with each page further along.
                    pageWidth: 300
                    spacing: 100

                    CatalogCarouselItem { id: placeholder0; placeholder: true; objectName: "placeholder0" }
                    CatalogCarouselItem { id: placeholder1; placeholder: true; objectName: "placeholder1" }
                    CatalogCarouselItem { id: placeholder2; placeholder: true; objectName: "placeholder2" }
                    CatalogCarouselItem { id: placeholder3; placeholder: true; objectName: "placeholder3" }
                    CatalogCarouselItem { id: placeholder4; placeholder: true; objectName: "placeholder4" }
                    CatalogCarouselItem { id: placeholder5; placeholder: true; objectName: "placeholder5" }
                }
            }
            IconButton { id: leftArrow; objectName: "left"; icon: "left"; anchors { left: shelf.left; leftMargin: 20; verticalCenter: shelf.verticalCenter } }
            IconButton { id: rightArrow; objectName: "right"; icon: "right"; anchors { right: shelf.right; rightMargin: 20; verticalCenter: shelf.verticalCenter } }
            Item {
                id: titleIndicator

                anchors { left: parent.left; leftMargin: 60; bottom: parent.bottom; bottomMargin: 34 }
                width: 520; height: 90

                View { type: "CatalogTitleIndicator"; property Item titleText: titleRibbon }

                // A flat tag that names where the chosen collection goes: it reads as a label, not as a button.
                Slab {
                    id: titleRibbon

                    anchors.fill: parent
                    radius: 45
                    color: Theme.night
                    outline: 0
                    lip: 0
                    shadow: 0
                    light: 0

                    Icon { x: 16; y: 13; width: 64; name: "home" }
                    Heading {
                        id: locationName

                        objectName: "location"
                        anchors { fill: parent; leftMargin: 90; rightMargin: 20 }
                        size: 38
                        minimumSize: 24
                        View { type: "LocalizedText"; property string localizedKey: "hud_catalog" }
                    }
                }
            }
            SlabButton {
                id: openButton

                objectName: "open"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 360; height: 100
                color: Theme.go
                textKey: "catalog_open"
            }
        }
    }

    Item {
        id: pagePool

        width: 0; height: 0
        View { type: "CatalogPagePool"; property var pageGroups: [grid4, staggered4, two, staggered2, one] }

        // Six copies of each layout: a book shows six pages at most, all of one layout for a collection of one page.
        Item { id: grid4; Repeater { model: 6; CatalogPage4 {} } }
        Item { id: staggered4; Repeater { model: 6; CatalogPage4 { staggered: true } } }
        Item { id: two; Repeater { model: 6; CatalogPage2 {} } }
        Item { id: staggered2; Repeater { model: 6; CatalogPage2 { staggered: true } } }
        Item { id: one; Repeater { model: 6; CatalogPage1 {} } }
    }

    CatalogBook { id: furnitureBook; objectName: "furnitureBook"; catalogTypes: [10101, 10102, 10105, 10106, 10107, 10108] }
    CatalogBook { id: prizeBook; objectName: "prizeBook"; catalogTypes: [10103] }

    Item {
        anchors.fill: frame

        View { type: "WindowChrome" }
        CloseButton { id: close; anchors { right: parent.right; rightMargin: -20; top: parent.top; topMargin: -20 } }
    }
}
