// Written by scripts/art/world_scene.py from Hub/Layout: change the layout's scripts, not this file.
import Plumtide.Kit

// The hub in four layers, drawn in this order: ground, rooms, objects, clouds. Within a layer a higher z
// is drawn later; whatever moves takes its y.
World {
    id: world
    objectName: "world"
    property Item inputSystem: tapSystem
    property Item townMap: townMap
    // Where the world's sounds are heard from, once the camera has taken over from the UI.
    View { type: "Platform::Listener"; widget: true }

    component SectionLock: Item {
        View { type: "ClubhouseSectionLockedComponent"; property Item levelRequiredText: level.label }
        Collider { x: -75; y: -75; width: 150; height: 150; round: true }
        Item {
            id: body
            Slab { objectName: "lockFace"; x: -65; y: -65; width: 130; height: 130; radius: 65; color: Theme.disabled; lip: 10; shadow: 10 }
            Slab { id: ready; x: -65; y: -65; width: 130; height: 130; radius: 65; color: Theme.gold; lip: 10; shadow: 10; gloss: true; opacity: 0 }
            Icon { x: -44; y: -52; width: 88; name: "lock" }
            Badge { id: level; x: 22; y: 22; color: Theme.plum }
        }
        StateAnimator {
            id: lockAnimator
            parameters: ({ isLocked: true })
            Clip { name: "Locked" }
            Clip {
                name: "Ready"; from: ["Locked", "Locking"]; when: !lockAnimator.parameters.isLocked
                Track { target: ready; property: "opacity"; times: [0, 0.25]; values: [0, 1] }
                Track { target: level; property: "opacity"; times: [0, 0.25]; values: [1, 0] }
            }
            Clip {
                name: "Locking"; from: ["Ready"]; when: lockAnimator.parameters.isLocked
                Track { target: ready; property: "opacity"; times: [0, 0.25]; values: [1, 0] }
                Track { target: level; property: "opacity"; times: [0, 0.25]; values: [0, 1] }
            }
            Clip {
                name: "Open"; trigger: "open"
                Track { target: body; property: "scale"; times: [0, 0.15, 0.35]; values: [1, 1.25, 0]; ease: "InBack" }
            }
        }
    }

    component SectionBox: Item {
        View {
            type: "ClubhouseEmptySectionBox"
            property Item scaleTransform: crate
            property Item itemCounterTransform: count
            property Item centerTransform: centre
            property Item collider: area
            property Item unplacedItemCountText: count.label
        }
        Collider { id: area; x: -70; y: -110; width: 140; height: 130 }
        Item { id: centre; y: -45 }
        Picture { id: crate; property point pivot: Qt.point(0.5, 1); x: -60; y: -120; width: 120; height: 120; source: "Currencies/Supplies" }
        Badge { id: count; property point pivot: Qt.point(0.5, 0.5); x: 18; y: -132; color: Theme.daub }
    }

    View {
        type: "WorldView"
        property Item cameraController: camera
        property var customizableParentSections: [section1, section100]
        property Item clubhouseRewardItemsContainer: rewardBubbles
        property Item clubhouseUtilityItemContainer: utilityBubbles
        property Item clubhouseIndicatorTarget: clubhouseTarget
        property var townAreas: [area1, area101, area200, area201, area300, area301]
        property Item cloudsManager: clouds
        property Item deliveryView: delivery
    }

    Item {
        id: camera
        objectName: "camera"
        x: -70; y: 695
        View {
            type: "CameraController"
            property var cameras: [world]
            property Item cameraBounds: bounds
            property Item collider: cameraCollider
            property Item audioListener: world
            property real dampening: 10
            property real inertia: 0.6
        }
        Collider { id: cameraCollider; objectName: "cameraCollider"; width: 10; height: 10; isTrigger: true; physicsLayer: 1 }
    }
    Item {
        id: bounds
        View {
            type: "CameraBounds"
            property point position: Qt.point(6, -3.5)
            property point size: Qt.point(60, 33)
        }
    }
    Item {
        id: delivery
        View {
            type: "DeliveryView"
            property Item regularBox: parcel
            property Item vault: vaultDrop
            property Item deliveryTruck: deliveryTruck
            property Item clubhouseCamera: world
            property Item boxCameraTarget: boxCameraTarget
            property Item vaultCameraTarget: vaultCameraTarget
            property real cameraMoveTime: 1
        }
    }
    Item { id: boxCameraTarget; x: 623.8; y: 931.9 }
    Item { id: vaultCameraTarget; x: 335; y: 1022.5 }
    Item { id: tapSystem; View { type: "InputTapSystem"; property Item camera: world; property real holdMoveDeadZone: 24 } }
    Item { id: clubhouseTarget; x: 0; y: 550 }

    // Each place is its plot and what stands on it: the compass marks the one that the camera looks at.
    Item {
        id: area1
        x: 0; y: 550
        Collider { points: [Qt.point(-1180, -0), Qt.point(0, 590), Qt.point(1180, -0), Qt.point(1180, -302.4), Qt.point(0, -892.4), Qt.point(-1180, -302.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 1; property Item linkedSection: section1 }
    }
    Item {
        id: area101
        x: 1350; y: 1175
        Collider { points: [Qt.point(-700, -0), Qt.point(0, 350), Qt.point(700, -0), Qt.point(700, -302.4), Qt.point(0, -652.4), Qt.point(-700, -302.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 101; property Item linkedSection: section101 }
    }
    Item {
        id: area200
        x: 2650; y: 400
        Collider { points: [Qt.point(-700, 125), Qt.point(0, 475), Qt.point(700, 125), Qt.point(700, -177.4), Qt.point(0, -527.4), Qt.point(-700, -177.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 200; property Item linkedSection: section200 }
    }
    Item {
        id: area201
        x: 550; y: -525
        Collider { points: [Qt.point(-700, -0), Qt.point(0, 350), Qt.point(700, -0), Qt.point(700, -302.4), Qt.point(0, -652.4), Qt.point(-700, -302.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 201; property Item linkedSection: section201 }
    }
    Item {
        id: area300
        x: 1600; y: -0
        Collider { points: [Qt.point(-700, -0), Qt.point(0, 350), Qt.point(700, -0), Qt.point(700, -302.4), Qt.point(0, -652.4), Qt.point(-700, -302.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 300; property Item linkedSection: section300 }
    }
    Item {
        id: area301
        x: -1400; y: -400
        Collider { points: [Qt.point(-700, -0), Qt.point(0, 350), Qt.point(700, -0), Qt.point(700, -302.4), Qt.point(0, -652.4), Qt.point(-700, -302.4)]; isTrigger: true }
        View { type: "TownAreaComponent"; property int areaId: 301; property Item linkedSection: section301 }
    }
    Item { id: district101; View { type: "TownSectionView"; property Item customizableSectionView: section101; property var gameNodeSpots: [gameSpot1]; property var tradeNodeSpots: [tradeSpot1, tradeSpot2] } }
    Item { id: district200; View { type: "TownSectionView"; property Item customizableSectionView: section200; property var gameNodeSpots: [gameSpot2, gameSpot3]; property var tradeNodeSpots: [tradeSpot3] } }
    Item { id: district201; View { type: "TownSectionView"; property Item customizableSectionView: section201; property var gameNodeSpots: []; property var tradeNodeSpots: [] } }
    Item { id: district300; View { type: "TownSectionView"; property Item customizableSectionView: section300; property var gameNodeSpots: [gameSpot4, gameSpot5]; property var tradeNodeSpots: [tradeSpot4] } }
    Item { id: district301; View { type: "TownSectionView"; property Item customizableSectionView: section301; property var gameNodeSpots: []; property var tradeNodeSpots: [] } }
    Item { id: townMap; View { type: "TownMapView"; property var townSections: [district101, district200, district201, district300, district301] } }
    Still {
        id: scenery
        Item {
            id: ground
            Picture { source: "BaseWorldSprites/Ground/tile_0_0.png"; x: -2404; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_1.png"; x: -1654; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_2.png"; x: -904; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_3.png"; x: -154; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_4.png"; x: 596; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_5.png"; x: 1346; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_6.png"; x: 2096; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_0_7.png"; x: 2846; y: -1304; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_0.png"; x: -2404; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_1.png"; x: -1654; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_2.png"; x: -904; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_3.png"; x: -154; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_4.png"; x: 596; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_5.png"; x: 1346; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_6.png"; x: 2096; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_1_7.png"; x: 2846; y: -479; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_0.png"; x: -2404; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_1.png"; x: -1654; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_2.png"; x: -904; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_3.png"; x: -154; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_4.png"; x: 596; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_5.png"; x: 1346; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_6.png"; x: 2096; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_2_7.png"; x: 2846; y: 346; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_0.png"; x: -2404; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_1.png"; x: -1654; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_2.png"; x: -904; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_3.png"; x: -154; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_4.png"; x: 596; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_5.png"; x: 1346; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_6.png"; x: 2096; y: 1171; width: 758; height: 833 }
            Picture { source: "BaseWorldSprites/Ground/tile_3_7.png"; x: 2846; y: 1171; width: 758; height: 833 }
        }

        Item {
            id: rooms
            z: 1
            Item {
                id: section1
                objectName: "section_Clubhouse"
                x: 0; y: -0; z: -1000
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 1
                    property var itemSpotViews: []
                    property var sectionViews: [section12, section9, section10, section8, section13, section4, section6, section11, section5, section7, section14, section3, section2, section15]
                }
            }
            Item {
                id: section12
                objectName: "section_Entrance"
                x: 400; y: 600; z: 600
                Picture { id: background12; source: "BaseWorldSprites/Rooms/Entrance.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust12; objectName: "dust"; source: "BaseWorldSprites/Rooms/Entrance_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 12
                    property Item lockedBackground: dust12
                    property Item unlockedBackground: background12
                    property var backgroundSpriteRenderers: [background12]
                    property var itemSpotViews: [spot121, spot122, spot123, spot124]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock12
                    property Item sectionBox: box12
                }
            }
            Item {
                id: section9
                objectName: "section_BingoHall"
                x: 0; y: 400; z: 400
                Picture { id: background9; source: "BaseWorldSprites/Rooms/BingoHall.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust9; objectName: "dust"; source: "BaseWorldSprites/Rooms/BingoHall_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 9
                    property Item lockedBackground: dust9
                    property Item unlockedBackground: background9
                    property var backgroundSpriteRenderers: [background9]
                    property var itemSpotViews: [spot91, spot92, spot93, spot94, spot95]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock9
                    property Item sectionBox: box9
                }
            }
            Item {
                id: section10
                objectName: "section_Lounge"
                x: -400; y: 600; z: 600
                Picture { id: background10; source: "BaseWorldSprites/Rooms/Lounge.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust10; objectName: "dust"; source: "BaseWorldSprites/Rooms/Lounge_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 10
                    property Item lockedBackground: dust10
                    property Item unlockedBackground: background10
                    property var backgroundSpriteRenderers: [background10]
                    property var itemSpotViews: [spot101, spot102, spot103, spot104, spot105]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock10
                    property Item sectionBox: box10
                }
            }
            Item {
                id: section8
                objectName: "section_Cafeteria"
                x: -800; y: 400; z: 400
                Picture { id: background8; source: "BaseWorldSprites/Rooms/Cafeteria.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust8; objectName: "dust"; source: "BaseWorldSprites/Rooms/Cafeteria_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 8
                    property Item lockedBackground: dust8
                    property Item unlockedBackground: background8
                    property var backgroundSpriteRenderers: [background8]
                    property var itemSpotViews: [spot81, spot82, spot83, spot84]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock8
                    property Item sectionBox: box8
                }
            }
            Item {
                id: section13
                objectName: "section_Yard"
                x: 0; y: 800; z: 800
                Picture { id: background13; source: "BaseWorldSprites/Rooms/Yard.png"; x: -303; y: -33; width: 606; height: 344 }
                Picture { id: dust13; objectName: "dust"; source: "BaseWorldSprites/Rooms/Yard_dust.png"; x: -303; y: -33; width: 606; height: 344 }
                Collider { points: [Qt.point(0, -0), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 13
                    property Item lockedBackground: dust13
                    property Item unlockedBackground: background13
                    property var backgroundSpriteRenderers: [background13]
                    property var itemSpotViews: [spot131, spot132, spot133, spot134]
                    property var sectionViews: []
                    property Item lockedComponent: lock13
                    property Item sectionBox: box13
                }
            }
            Item {
                id: section4
                objectName: "section_Trophy"
                x: -400; y: 200; z: 200
                Picture { id: background4; source: "BaseWorldSprites/Rooms/Trophy.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust4; objectName: "dust"; source: "BaseWorldSprites/Rooms/Trophy_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 4
                    property Item lockedBackground: dust4
                    property Item unlockedBackground: background4
                    property var backgroundSpriteRenderers: [background4]
                    property var itemSpotViews: [spot41, spot42, spot43, spot44]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock4
                    property Item sectionBox: box4
                }
            }
            Item {
                id: section6
                objectName: "section_Leisure"
                x: 800; y: 400; z: 400
                Picture { id: background6; source: "BaseWorldSprites/Rooms/Leisure.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust6; objectName: "dust"; source: "BaseWorldSprites/Rooms/Leisure_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 6
                    property Item lockedBackground: dust6
                    property Item unlockedBackground: background6
                    property var backgroundSpriteRenderers: [background6]
                    property var itemSpotViews: [spot61, spot62, spot63, spot64]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock6
                    property Item sectionBox: box6
                }
            }
            Item {
                id: section11
                objectName: "section_Terrace"
                x: -840; y: 820; z: 820
                Picture { id: background11; source: "BaseWorldSprites/Rooms/Terrace.png"; x: -303; y: -33; width: 606; height: 344 }
                Picture { id: dust11; objectName: "dust"; source: "BaseWorldSprites/Rooms/Terrace_dust.png"; x: -303; y: -33; width: 606; height: 344 }
                Collider { points: [Qt.point(0, -0), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 11
                    property Item lockedBackground: dust11
                    property Item unlockedBackground: background11
                    property var backgroundSpriteRenderers: [background11]
                    property var itemSpotViews: [spot111, spot112, spot113, spot114]
                    property var sectionViews: []
                    property Item lockedComponent: lock11
                    property Item sectionBox: box11
                }
            }
            Item {
                id: section5
                objectName: "section_Party"
                x: 400; y: 200; z: 200
                Picture { id: background5; source: "BaseWorldSprites/Rooms/Party.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust5; objectName: "dust"; source: "BaseWorldSprites/Rooms/Party_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 5
                    property Item lockedBackground: dust5
                    property Item unlockedBackground: background5
                    property var backgroundSpriteRenderers: [background5]
                    property var itemSpotViews: [spot51, spot52, spot53, spot54]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock5
                    property Item sectionBox: box5
                }
            }
            Item {
                id: section7
                objectName: "section_VictoryGarden"
                x: -1275; y: 137.5; z: 138
                Picture { id: background7; source: "BaseWorldSprites/Rooms/VictoryGarden.png"; x: -303; y: -33; width: 606; height: 344 }
                Picture { id: dust7; objectName: "dust"; source: "BaseWorldSprites/Rooms/VictoryGarden_dust.png"; x: -303; y: -33; width: 606; height: 344 }
                Collider { points: [Qt.point(0, -0), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 7
                    property Item lockedBackground: dust7
                    property Item unlockedBackground: background7
                    property var backgroundSpriteRenderers: [background7]
                    property var itemSpotViews: [spot71, spot72, spot73, spot74]
                    property var sectionViews: []
                    property Item lockedComponent: lock7
                    property Item sectionBox: box7
                }
            }
            Item {
                id: section14
                objectName: "section_Parking"
                x: -380; y: -310; z: -310
                Picture { id: background14; source: "BaseWorldSprites/Rooms/Parking.png"; x: -303; y: -3; width: 606; height: 314 }
                Picture { id: dust14; objectName: "dust"; source: "BaseWorldSprites/Rooms/Parking_dust.png"; x: -303; y: -3; width: 606; height: 314 }
                Collider { points: [Qt.point(0, -0), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 14
                    property Item lockedBackground: dust14
                    property Item unlockedBackground: background14
                    property var backgroundSpriteRenderers: [background14]
                    property var itemSpotViews: [spot141, spot142]
                    property var sectionViews: []
                    property Item lockedComponent: lock14
                    property Item sectionBox: box14
                }
            }
            Item {
                id: section3
                objectName: "section_Casino"
                x: 0; y: -0; z: 0
                Picture { id: background3; source: "BaseWorldSprites/Rooms/Casino.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust3; objectName: "dust"; source: "BaseWorldSprites/Rooms/Casino_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 3
                    property Item lockedBackground: dust3
                    property Item unlockedBackground: background3
                    property var backgroundSpriteRenderers: [background3]
                    property var itemSpotViews: [spot31, spot32, spot33, spot34]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock3
                    property Item sectionBox: box3
                }
            }
            Item {
                id: section2
                objectName: "section_Cottage"
                x: -875; y: -62.5; z: -62
                Picture { id: background2; source: "BaseWorldSprites/Rooms/Cottage.png"; x: -314; y: -121; width: 628; height: 432 }
                Picture { id: dust2; objectName: "dust"; source: "BaseWorldSprites/Rooms/Cottage_dust.png"; x: -314; y: -121; width: 628; height: 432 }
                Collider { points: [Qt.point(0, -106.4), Qt.point(300, 43.6), Qt.point(300, 150), Qt.point(0, 300), Qt.point(-300, 150), Qt.point(-300, 43.6)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 2
                    property Item lockedBackground: dust2
                    property Item unlockedBackground: background2
                    property var backgroundSpriteRenderers: [background2]
                    property var itemSpotViews: [spot21, spot22, spot23, spot24]
                    property var sectionViews: []
                    property bool isSectionInside: true
                    property Item lockedComponent: lock2
                    property Item sectionBox: box2
                }
            }
            Item {
                id: section15
                objectName: "section_Props"
                x: 0; y: 0; z: 0
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 15
                    property var itemSpotViews: []
                    property var sectionViews: []
                }
            }
            Item {
                id: section100
                objectName: "section_Town"
                x: 0; y: 0; z: 0
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 100
                    property var itemSpotViews: []
                    property var sectionViews: [section101, section200, section300]
                }
            }
            Item {
                id: section101
                objectName: "section_Market"
                x: 1350; y: 1175; z: 0
                Collider { points: [Qt.point(0, -350), Qt.point(700, -0), Qt.point(0, 350), Qt.point(-700, -0)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 101
                    property int cloudsMaskIndex: 0
                    property var itemSpotViews: []
                    property var sectionViews: []
                    property Item lockedComponent: lock101
                }
            }
            Item {
                id: section200
                objectName: "section_Plaza"
                x: 2650; y: 525; z: 0
                Collider { points: [Qt.point(0, -350), Qt.point(700, -0), Qt.point(0, 350), Qt.point(-700, -0)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 200
                    property int cloudsMaskIndex: 1
                    property var itemSpotViews: []
                    property var sectionViews: [section201]
                    property Item lockedComponent: lock200
                }
            }
            Item {
                id: section201
                objectName: "section_Mansion"
                x: 550; y: -525; z: 0
                Collider { points: [Qt.point(0, -350), Qt.point(700, -0), Qt.point(0, 350), Qt.point(-700, -0)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 201
                    property int cloudsMaskIndex: 2
                    property var itemSpotViews: [spot2011, spot2012, spot2013, spot2014]
                    property var sectionViews: []
                    property Item lockedComponent: lock201
                }
            }
            Item {
                id: section300
                objectName: "section_MainStreet"
                x: 1600; y: -0; z: 0
                Collider { points: [Qt.point(0, -350), Qt.point(700, -0), Qt.point(0, 350), Qt.point(-700, -0)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 300
                    property int cloudsMaskIndex: 3
                    property var itemSpotViews: []
                    property var sectionViews: [section301]
                    property Item lockedComponent: lock300
                }
            }
            Item {
                id: section301
                objectName: "section_PetHotel"
                x: -1400; y: -400; z: 0
                Collider { points: [Qt.point(0, -350), Qt.point(700, -0), Qt.point(0, 350), Qt.point(-700, -0)] }
                View {
                    type: "CustomizableSectionView"
                    property int sectionType: 301
                    property int cloudsMaskIndex: 4
                    property var itemSpotViews: [spot3011, spot3012, spot3013, spot3014]
                    property var sectionViews: []
                    property Item lockedComponent: lock301
                }
            }
        }
    }

    Item {
        id: objects
        z: 2
        Item {
            x: -1167.3; y: -1296.1; z: -1296
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -207.1; y: -1289.2; z: -1289
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 3432.5; y: -1280.8; z: -1281
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2969.1; y: -1280.4; z: -1280
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 890.5; y: -1265.7; z: -1266
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2372.8; y: -1256.3; z: -1256
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1130.5; y: -1248.5; z: -1248
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -810.8; y: -1237.2; z: -1237
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1880.1; y: -1220.1; z: -1220
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2527; y: -1200.7; z: -1201
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1310; y: -1196.2; z: -1196
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1289.1; y: -1189.5; z: -1190
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 573.1; y: -1176.9; z: -1177
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -121.3; y: -1171.8; z: -1172
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2023.4; y: -1161.7; z: -1162
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 2223.2; y: -1155.9; z: -1156
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1474.4; y: -1142.4; z: -1142
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2850.5; y: -1135.4; z: -1135
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3223.8; y: -1133.9; z: -1134
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -1070.9; y: -1131.8; z: -1132
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1832.6; y: -1128.9; z: -1129
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -636.9; y: -1120.3; z: -1120
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2393.7; y: -1114; z: -1114
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 991.2; y: -1100.4; z: -1100
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 3518.5; y: -1097.9; z: -1098
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 455.3; y: -1097.9; z: -1098
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1303.9; y: -1096.5; z: -1097
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 698.7; y: -1090.2; z: -1090
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -360.2; y: -1049.9; z: -1050
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2493.2; y: -1048.8; z: -1049
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1980.5; y: -1047.6; z: -1048
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 50.8; y: -1043.7; z: -1044
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1473.6; y: -1036.3; z: -1036
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -950; y: -1025; z: -1025
            Picture { source: "BaseWorldSprites/Buildings/house_plum.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 333.7; y: -1024.7; z: -1025
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -595.8; y: -1020.8; z: -1021
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2284.4; y: -1005.2; z: -1005
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 635.1; y: -1004.4; z: -1004
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2997.2; y: -1003.6; z: -1004
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -2154; y: -990.4; z: -990
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1161.2; y: -977.8; z: -978
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1972.7; y: -966; z: -966
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 965.5; y: -961.6; z: -962
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3399.4; y: -949.3; z: -949
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2686.3; y: -948.9; z: -949
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2137.5; y: -942.9; z: -943
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 421.1; y: -936.3; z: -936
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 2896; y: -922.2; z: -922
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1753.5; y: -917.6; z: -918
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 700; y: -907.3; z: -907
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 234.4; y: -900.5; z: -900
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -700; y: -900; z: -900
            Picture { source: "BaseWorldSprites/Buildings/house_blue.png"; x: -179; y: -304; width: 360; height: 395 }
        }
        Item {
            x: -397.2; y: -893.9; z: -894
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1972.9; y: -867.9; z: -868
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2735.1; y: -859.1; z: -859
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2462.4; y: -856.7; z: -857
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1603.6; y: -853.5; z: -854
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2184.3; y: -849.2; z: -849
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 890; y: -836.6; z: -837
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3192.1; y: -833.2; z: -833
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1189.7; y: -827.3; z: -827
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 152.4; y: -791.9; z: -792
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2169; y: -779.1; z: -779
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1742.7; y: -777; z: -777
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -141.8; y: -776.1; z: -776
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -450; y: -775; z: -775
            Picture { source: "BaseWorldSprites/Buildings/house_coral.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 3091; y: -760; z: -760
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -2003.7; y: -759.7; z: -760
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2424.1; y: -745.4; z: -745
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1541.7; y: -744.5; z: -745
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -720; y: -740; z: -740
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 3417.2; y: -727.4; z: -727
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -1724.6; y: -712.8; z: -713
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 74.7; y: -707.9; z: -708
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1310; y: -703.5; z: -704
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1115.1; y: -679; z: -679
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 245; y: -677.5; z: -678
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 2023.5; y: -676.5; z: -677
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -200.1; y: -669.2; z: -669
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 3559.8; y: -655.4; z: -655
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2498.2; y: -652.3; z: -652
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 770; y: -635; z: -635
            Picture { source: "BaseWorldSprites/Buildings/mansion.png"; x: -363; y: -494; width: 669; height: 679 }
        }
        Item {
            x: -1960.7; y: -630.3; z: -630
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2251.2; y: -624.4; z: -624
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 3250.1; y: -609.7; z: -610
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 95; y: -602.5; z: -602
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1382.4; y: -600.4; z: -600
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2739.3; y: -569.9; z: -570
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2368.1; y: -552.9; z: -553
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -320; y: -540; z: -540
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: -1220; y: -540; z: -540
            Picture { source: "BaseWorldSprites/Buildings/pet_hotel.png"; x: -283; y: -338; width: 574; height: 484 }
        }
        Item {
            x: 1691.5; y: -539; z: -539
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -55; y: -527.5; z: -528
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 2941.9; y: -523.1; z: -523
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -1740; y: -520; z: -520
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1966.8; y: -507.3; z: -507
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2079.9; y: -494.5; z: -495
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2378.8; y: -491.7; z: -492
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2201; y: -484.4; z: -484
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1561.3; y: -460.2; z: -460
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2621.7; y: -456.4; z: -456
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1337.4; y: -447.9; z: -448
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2773.3; y: -410.4; z: -410
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1970; y: -405; z: -405
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -870; y: -395; z: -395
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1834.7; y: -373.4; z: -373
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 860; y: -370; z: -370
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2200; y: -350; z: -350
            Picture { source: "BaseWorldSprites/Buildings/house_coral.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 2465.6; y: -347.5; z: -348
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1080; y: -310; z: -310
            Picture { source: "BaseWorldSprites/Props/bench.png"; x: -57; y: -82; width: 118; height: 113 }
        }
        Item {
            x: 1138.4; y: -309.4; z: -309
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1366.3; y: -302.5; z: -302
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 710; y: -295; z: -295
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 180; y: -290; z: -290
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 2819.5; y: -271.5; z: -272
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2343; y: -255.6; z: -256
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1595; y: -252.5; z: -252
            Picture { source: "BaseWorldSprites/Buildings/bakery.png"; x: -184; y: -303; width: 367; height: 395 }
        }
        Item {
            x: 560; y: -220; z: -220
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 931.8; y: -185.9; z: -186
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -1895.9; y: -185.3; z: -185
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2450; y: -175; z: -175
            Picture { source: "BaseWorldSprites/Buildings/house_teal.png"; x: -179; y: -304; width: 360; height: 395 }
        }
        Item {
            x: 1765; y: -167.5; z: -167
            Picture { source: "BaseWorldSprites/Buildings/tea_shop.png"; x: -184; y: -303; width: 367; height: 395 }
        }
        Item {
            x: 2202.3; y: -146.9; z: -147
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 764.8; y: -117.7; z: -118
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3474.3; y: -106.5; z: -106
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -1400; y: -100; z: -100
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 580; y: -90; z: -90
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 1935; y: -82.5; z: -83
            Picture { source: "BaseWorldSprites/Buildings/gift_shop.png"; x: -184; y: -303; width: 367; height: 395 }
        }
        Item {
            x: -812.4; y: -77; z: -77
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1550; y: -65; z: -65
            Picture { source: "BaseWorldSprites/Props/cafe_table.png"; x: -68; y: -143; width: 143; height: 181 }
        }
        Item {
            x: -2256.4; y: -38.1; z: -38
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 3408; y: -8.4; z: -8
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2105; y: 2.5; z: 3
            Picture { source: "BaseWorldSprites/Buildings/music_shop.png"; x: -184; y: -303; width: 367; height: 395 }
        }
        Item {
            x: -1925; y: 12.5; z: 12
            Picture { source: "BaseWorldSprites/Buildings/house_plum.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 3216; y: 14.8; z: 15
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3586.4; y: 30.8; z: 31
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -1651.9; y: 48.5; z: 49
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3075; y: 87.5; z: 88
            Picture { source: "BaseWorldSprites/Buildings/house_blue.png"; x: -179; y: -304; width: 360; height: 395 }
        }
        Item {
            x: -2205; y: 102.5; z: 103
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: -1752.5; y: 132.8; z: 133
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 3487.8; y: 138.6; z: 139
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3483.6; y: 227.9; z: 228
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 2950.9; y: 248.9; z: 249
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -2070; y: 285; z: 285
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 3339.1; y: 290.1; z: 290
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1805; y: 302.5; z: 303
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 1600; y: 310; z: 310
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 2230; y: 315; z: 315
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 2735; y: 332.5; z: 332
            Picture { source: "BaseWorldSprites/Buildings/town_hall.png"; x: -258; y: -473; width: 524; height: 606 }
        }
        Item {
            x: 3132.8; y: 334; z: 334
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2375; y: 357.5; z: 357
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3422.8; y: 371.3; z: 371
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1900; y: 400; z: 400
            Picture { source: "BaseWorldSprites/Props/sandcastle.png"; x: -54; y: -53; width: 122; height: 85 }
        }
        Item {
            x: -1690; y: 445; z: 445
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 3456; y: 503.3; z: 503
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1550; y: 525; z: 525
            Picture { source: "BaseWorldSprites/Buildings/hut_red.png"; x: -94; y: -130; width: 182; height: 168 }
        }
        Item {
            x: 2660; y: 550; z: 550
            Picture { source: "BaseWorldSprites/Props/fountain.png"; x: -121; y: -157; width: 254; height: 234 }
        }
        Item {
            x: -1440; y: 590; z: 590
            Picture { source: "BaseWorldSprites/Buildings/hut_blue.png"; x: -94; y: -130; width: 182; height: 168 }
        }
        Item {
            x: 1140; y: 595; z: 595
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -1180; y: 615; z: 615
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 3381.5; y: 622.3; z: 622
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1330; y: 655; z: 655
            Picture { source: "BaseWorldSprites/Buildings/hut_gold.png"; x: -94; y: -130; width: 182; height: 168 }
        }
        Item {
            x: 2080; y: 660; z: 660
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: -1145; y: 672.5; z: 672
            Picture { source: "BaseWorldSprites/Props/bench.png"; x: -57; y: -82; width: 118; height: 113 }
        }
        Item {
            x: 965; y: 682.5; z: 682
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2930; y: 685; z: 685
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 1480; y: 690; z: 690
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 3092.1; y: 750.8; z: 751
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1627.3; y: 759.5; z: 760
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -855; y: 777.5; z: 778
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 765; y: 782.5; z: 782
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -1470; y: 785; z: 785
            Picture { source: "BaseWorldSprites/Props/rock.png"; x: -40; y: -42; width: 88; height: 75 }
        }
        Item {
            x: 3484.7; y: 805.2; z: 805
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 3295.3; y: 819.8; z: 820
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: -1240; y: 820; z: 820
            Picture { source: "BaseWorldSprites/Props/sunshade_blue.png"; x: -69; y: -115; width: 149; height: 175 }
        }
        Item {
            x: 2650; y: 825; z: 825
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1567.5; y: 849.9; z: 850
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 615; y: 857.5; z: 857
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1130; y: 865; z: 865
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 2580; y: 910; z: 910
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 3555.2; y: 910.6; z: 911
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2950; y: 925; z: 925
            Picture { source: "BaseWorldSprites/Buildings/house_plum.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: -1170; y: 935; z: 935
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 1360; y: 940; z: 940
            Picture { source: "BaseWorldSprites/Buildings/grocer.png"; x: -184; y: -214; width: 367; height: 306 }
        }
        Item {
            x: 1733; y: 951.6; z: 952
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 425; y: 957.5; z: 957
            Picture { source: "BaseWorldSprites/Props/gateway.png"; x: -103; y: -198; width: 206; height: 251 }
        }
        Item {
            x: 1926.8; y: 979.3; z: 979
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -435; y: 987.5; z: 988
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 285; y: 1022.5; z: 1023
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1060; y: 1030; z: 1030
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 780; y: 1040; z: 1040
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 1560; y: 1040; z: 1040
            Picture { source: "BaseWorldSprites/Buildings/fishmonger.png"; x: -184; y: -214; width: 367; height: 306 }
        }
        Item {
            x: 3200; y: 1050; z: 1050
            Picture { source: "BaseWorldSprites/Buildings/house_coral.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 165; y: 1082.5; z: 1082
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: -470; y: 1085; z: 1085
            Picture { source: "BaseWorldSprites/Props/sunshade_pink.png"; x: -69; y: -115; width: 149; height: 175 }
        }
        Item {
            x: 1250; y: 1105; z: 1105
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 750; y: 1175; z: 1175
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2072.8; y: 1176.2; z: 1176
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2255.8; y: 1178.1; z: 1178
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3502.8; y: 1178.3; z: 1178
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: -1800; y: 1200; z: 1200
            Picture { source: "BaseWorldSprites/Buildings/lighthouse.png"; x: -210; y: -381; width: 420; height: 486 }
        }
        Item {
            x: 2598.9; y: 1208.7; z: 1209
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 15; y: 1212.5; z: 1212
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: -1200; y: 1250; z: 1250
            Picture { source: "BaseWorldSprites/Props/rock.png"; x: -40; y: -42; width: 88; height: 75 }
        }
        Item {
            x: 2400; y: 1250; z: 1250
            Picture { source: "BaseWorldSprites/Buildings/house_blue.png"; x: -179; y: -304; width: 360; height: 395 }
        }
        Item {
            x: -150; y: 1255; z: 1255
            Picture { source: "BaseWorldSprites/Props/sandcastle.png"; x: -54; y: -53; width: 122; height: 85 }
        }
        Item {
            x: 2852.3; y: 1316.4; z: 1316
            Picture { source: "BaseWorldSprites/Props/bush.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1070; y: 1335; z: 1335
            Picture { source: "BaseWorldSprites/Props/bench.png"; x: -57; y: -82; width: 118; height: 113 }
        }
        Item {
            x: 1560; y: 1350; z: 1350
            Picture { source: "BaseWorldSprites/Props/cafe_table.png"; x: -68; y: -143; width: 143; height: 181 }
        }
        Item {
            x: -55; y: 1352.5; z: 1352
            Picture { source: "BaseWorldSprites/Props/sunshade_blue.png"; x: -69; y: -115; width: 149; height: 175 }
        }
        Item {
            x: 200; y: 1380; z: 1380
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: -625; y: 1392.5; z: 1392
            Picture { source: "BaseWorldSprites/Props/lantern.png"; x: -30; y: -125; width: 60; height: 139 }
        }
        Item {
            x: 2700; y: 1400; z: 1400
            Picture { source: "BaseWorldSprites/Buildings/house_plum.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 1813.5; y: 1411.4; z: 1411
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1975.8; y: 1461.3; z: 1461
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2194.4; y: 1473.3; z: 1473
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 1350; y: 1475; z: 1475
            Picture { source: "BaseWorldSprites/Props/bush_pink.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 330; y: 1485; z: 1485
            Picture { source: "BaseWorldSprites/Buildings/hut_blue.png"; x: -94; y: -130; width: 182; height: 168 }
        }
        Item {
            x: 30; y: 1485; z: 1485
            Picture { source: "BaseWorldSprites/Props/sunshade_pink.png"; x: -69; y: -115; width: 149; height: 175 }
        }
        Item {
            x: 3108; y: 1505.9; z: 1506
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 1566.1; y: 1522.3; z: 1522
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2523.6; y: 1538.8; z: 1539
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 440; y: 1550; z: 1550
            Picture { source: "BaseWorldSprites/Buildings/hut_red.png"; x: -94; y: -130; width: 182; height: 168 }
        }
        Item {
            x: 1988.7; y: 1559.1; z: 1559
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3204.7; y: 1590.8; z: 1591
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2786.7; y: 1591.2; z: 1591
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 650; y: 1625; z: 1625
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 3005.4; y: 1626.4; z: 1626
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1634.1; y: 1631.7; z: 1632
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2429.6; y: 1633.6; z: 1634
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 380; y: 1660; z: 1660
            Picture { source: "BaseWorldSprites/Props/rock.png"; x: -40; y: -42; width: 88; height: 75 }
        }
        Item {
            x: 1850; y: 1675; z: 1675
            Picture { source: "BaseWorldSprites/Buildings/house_teal.png"; x: -179; y: -304; width: 360; height: 395 }
        }
        Item {
            x: 3274.8; y: 1699.1; z: 1699
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2344.8; y: 1713.5; z: 1713
            Picture { source: "BaseWorldSprites/Props/tree_green.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2955; y: 1717.3; z: 1717
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 910; y: 1745; z: 1745
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 2499.6; y: 1766; z: 1766
            Picture { source: "BaseWorldSprites/Props/tree_blossom.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 3236.3; y: 1794.7; z: 1795
            Picture { source: "BaseWorldSprites/Props/bush_white.png"; x: -42; y: -50; width: 87; height: 67 }
        }
        Item {
            x: 2100; y: 1800; z: 1800
            Picture { source: "BaseWorldSprites/Buildings/house_coral.png"; x: -179; y: -214; width: 360; height: 305 }
        }
        Item {
            x: 2938.4; y: 1820.4; z: 1820
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 3468.1; y: 1891.5; z: 1892
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 3133.9; y: 1904.3; z: 1904
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 2702.6; y: 1936.2; z: 1936
            Picture { source: "BaseWorldSprites/Props/tree_gold.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            x: 1200; y: 1950; z: 1950
            Picture { source: "BaseWorldSprites/Props/palm.png"; x: -63; y: -198; width: 165; height: 218 }
        }
        Item {
            x: 2334.5; y: 1953.1; z: 1953
            Picture { source: "BaseWorldSprites/Props/cypress.png"; x: -57; y: -159; width: 114; height: 175 }
        }
        Item {
            x: 3381.1; y: 1975.8; z: 1976
            Picture { source: "BaseWorldSprites/Props/tree_plum.png"; x: -73; y: -159; width: 146; height: 185 }
        }
        Item {
            id: spot121
            objectName: "spot_121"
            x: 355; y: 737.5; z: 738
            View { type: "ItemSpotView"; property int spotId: 121; property int tappingSortingLayer: 738 }
        }
        Item {
            id: spot122
            objectName: "spot_122"
            x: 412.5; y: 631.2; z: 631
            View { type: "ItemSpotView"; property int spotId: 122; property int tappingSortingLayer: 631 }
        }
        Item {
            id: spot123
            objectName: "spot_123"
            x: 525; y: 687.5; z: 688
            View { type: "ItemSpotView"; property int spotId: 123; property int tappingSortingLayer: 688 }
        }
        Item {
            id: spot124
            objectName: "spot_124"
            x: 540; y: 785; z: 785
            View { type: "ItemSpotView"; property int spotId: 124; property int tappingSortingLayer: 785 }
        }
        Item {
            id: spot91
            objectName: "spot_91"
            x: 15; y: 612.5; z: 612
            View { type: "ItemSpotView"; property int spotId: 91; property int tappingSortingLayer: 612 }
        }
        Item {
            id: spot92
            objectName: "spot_92"
            x: -5; y: 462.5; z: 462
            View { type: "ItemSpotView"; property int spotId: 92; property int tappingSortingLayer: 462 }
        }
        Item {
            id: spot93
            objectName: "spot_93"
            x: 157.5; y: 496.3; z: 496
            View { type: "ItemSpotView"; property int spotId: 93; property int tappingSortingLayer: 496 }
        }
        Item {
            id: spot94
            objectName: "spot_94"
            x: -140; y: 545; z: 545
            View { type: "ItemSpotView"; property int spotId: 94; property int tappingSortingLayer: 545 }
        }
        Item {
            id: spot95
            objectName: "spot_95"
            x: 235; y: 557.5; z: 558
            View { type: "ItemSpotView"; property int spotId: 95; property int tappingSortingLayer: 558 }
        }
        Item {
            id: spot101
            objectName: "spot_101"
            x: -260; y: 710; z: 710
            View { type: "ItemSpotView"; property int spotId: 101; property int tappingSortingLayer: 710 }
        }
        Item {
            id: spot102
            objectName: "spot_102"
            x: -565; y: 757.5; z: 758
            View { type: "ItemSpotView"; property int spotId: 102; property int tappingSortingLayer: 758 }
        }
        Item {
            id: spot103
            objectName: "spot_103"
            x: -370; y: 775; z: 775
            View { type: "ItemSpotView"; property int spotId: 103; property int tappingSortingLayer: 775 }
        }
        Item {
            id: spot104
            objectName: "spot_104"
            x: -502.5; y: 673.7; z: 674
            View { type: "ItemSpotView"; property int spotId: 104; property int tappingSortingLayer: 674 }
        }
        Item {
            id: spot105
            objectName: "spot_105"
            x: -395; y: 642.5; z: 643
            View { type: "ItemSpotView"; property int spotId: 105; property int tappingSortingLayer: 643 }
        }
        Item {
            id: spot81
            objectName: "spot_81"
            x: -650; y: 510; z: 510
            View { type: "ItemSpotView"; property int spotId: 81; property int tappingSortingLayer: 510 }
        }
        Item {
            id: spot82
            objectName: "spot_82"
            x: -810; y: 595; z: 595
            View { type: "ItemSpotView"; property int spotId: 82; property int tappingSortingLayer: 595 }
        }
        Item {
            id: spot83
            objectName: "spot_83"
            x: -840; y: 450; z: 450
            View { type: "ItemSpotView"; property int spotId: 83; property int tappingSortingLayer: 450 }
        }
        Item {
            id: spot84
            objectName: "spot_84"
            x: -950; y: 505; z: 505
            View { type: "ItemSpotView"; property int spotId: 84; property int tappingSortingLayer: 505 }
        }
        Item {
            id: spot131
            objectName: "spot_131"
            x: 0; y: 995; z: 995
            View { type: "ItemSpotView"; property int spotId: 131; property int tappingSortingLayer: 995 }
        }
        Item {
            id: spot132
            objectName: "spot_132"
            x: 60; y: 860; z: 860
            View { type: "ItemSpotView"; property int spotId: 132; property int tappingSortingLayer: 860 }
        }
        Item {
            id: spot133
            objectName: "spot_133"
            x: -160; y: 935; z: 935
            View { type: "ItemSpotView"; property int spotId: 133; property int tappingSortingLayer: 935 }
        }
        Item {
            id: spot134
            objectName: "spot_134"
            x: 210; y: 945; z: 945
            View { type: "ItemSpotView"; property int spotId: 134; property int tappingSortingLayer: 945 }
        }
        Item {
            id: spot41
            objectName: "spot_41"
            x: -262.5; y: 291.2; z: 291
            View { type: "ItemSpotView"; property int spotId: 41; property int tappingSortingLayer: 291 }
        }
        Item {
            id: spot42
            objectName: "spot_42"
            x: -415; y: 257.5; z: 258
            View { type: "ItemSpotView"; property int spotId: 42; property int tappingSortingLayer: 258 }
        }
        Item {
            id: spot43
            objectName: "spot_43"
            x: -570; y: 335; z: 335
            View { type: "ItemSpotView"; property int spotId: 43; property int tappingSortingLayer: 335 }
        }
        Item {
            id: spot44
            objectName: "spot_44"
            x: -395; y: 397.5; z: 398
            View { type: "ItemSpotView"; property int spotId: 44; property int tappingSortingLayer: 398 }
        }
        Item {
            id: spot61
            objectName: "spot_61"
            x: 810; y: 575; z: 575
            View { type: "ItemSpotView"; property int spotId: 61; property int tappingSortingLayer: 575 }
        }
        Item {
            id: spot62
            objectName: "spot_62"
            x: 722.5; y: 461.2; z: 461
            View { type: "ItemSpotView"; property int spotId: 62; property int tappingSortingLayer: 461 }
        }
        Item {
            id: spot63
            objectName: "spot_63"
            x: 902.5; y: 478.8; z: 479
            View { type: "ItemSpotView"; property int spotId: 63; property int tappingSortingLayer: 479 }
        }
        Item {
            id: spot64
            objectName: "spot_64"
            x: 615; y: 552.5; z: 552
            View { type: "ItemSpotView"; property int spotId: 64; property int tappingSortingLayer: 552 }
        }
        Item {
            id: spot111
            objectName: "spot_111"
            x: -685; y: 977.5; z: 978
            View { type: "ItemSpotView"; property int spotId: 111; property int tappingSortingLayer: 978 }
        }
        Item {
            id: spot112
            objectName: "spot_112"
            x: -845; y: 1047.5; z: 1048
            View { type: "ItemSpotView"; property int spotId: 112; property int tappingSortingLayer: 1048 }
        }
        Item {
            id: spot113
            objectName: "spot_113"
            x: -990; y: 970; z: 970
            View { type: "ItemSpotView"; property int spotId: 113; property int tappingSortingLayer: 970 }
        }
        Item {
            id: spot114
            objectName: "spot_114"
            x: -815; y: 887.5; z: 888
            View { type: "ItemSpotView"; property int spotId: 114; property int tappingSortingLayer: 888 }
        }
        Item {
            id: spot51
            objectName: "spot_51"
            x: 395; y: 392.5; z: 392
            View { type: "ItemSpotView"; property int spotId: 51; property int tappingSortingLayer: 392 }
        }
        Item {
            id: spot52
            objectName: "spot_52"
            x: 525; y: 287.5; z: 288
            View { type: "ItemSpotView"; property int spotId: 52; property int tappingSortingLayer: 288 }
        }
        Item {
            id: spot53
            objectName: "spot_53"
            x: 277.5; y: 288.8; z: 289
            View { type: "ItemSpotView"; property int spotId: 53; property int tappingSortingLayer: 289 }
        }
        Item {
            id: spot54
            objectName: "spot_54"
            x: 400; y: 245; z: 245
            View { type: "ItemSpotView"; property int spotId: 54; property int tappingSortingLayer: 245 }
        }
        Item {
            id: spot71
            objectName: "spot_71"
            x: -1280; y: 370; z: 370
            View { type: "ItemSpotView"; property int spotId: 71; property int tappingSortingLayer: 370 }
        }
        Item {
            id: spot72
            objectName: "spot_72"
            x: -1280; y: 210; z: 210
            View { type: "ItemSpotView"; property int spotId: 72; property int tappingSortingLayer: 210 }
        }
        Item {
            id: spot73
            objectName: "spot_73"
            x: -1105; y: 282.5; z: 282
            View { type: "ItemSpotView"; property int spotId: 73; property int tappingSortingLayer: 282 }
        }
        Item {
            id: spot74
            objectName: "spot_74"
            x: -1445; y: 287.5; z: 288
            View { type: "ItemSpotView"; property int spotId: 74; property int tappingSortingLayer: 288 }
        }
        Item {
            id: spot141
            objectName: "spot_141"
            x: -415; y: -97.5; z: -98
            View { type: "ItemSpotView"; property int spotId: 141; property int tappingSortingLayer: -98 }
        }
        Item {
            id: spot142
            objectName: "spot_142"
            x: -565; y: -182.5; z: -183
            View { type: "ItemSpotView"; property int spotId: 142; property int tappingSortingLayer: -183 }
        }
        Item {
            id: spot31
            objectName: "spot_31"
            x: 90; y: 145; z: 145
            View { type: "ItemSpotView"; property int spotId: 31; property int tappingSortingLayer: 145 }
        }
        Item {
            id: spot32
            objectName: "spot_32"
            x: -72.5; y: 73.8; z: 74
            View { type: "ItemSpotView"; property int spotId: 32; property int tappingSortingLayer: 74 }
        }
        Item {
            id: spot33
            objectName: "spot_33"
            x: -130; y: 180; z: 180
            View { type: "ItemSpotView"; property int spotId: 33; property int tappingSortingLayer: 180 }
        }
        Item {
            id: spot34
            objectName: "spot_34"
            x: 25; y: 232.5; z: 233
            View { type: "ItemSpotView"; property int spotId: 34; property int tappingSortingLayer: 233 }
        }
        Item {
            id: spot21
            objectName: "spot_21"
            x: -765; y: 62.5; z: 62
            View { type: "ItemSpotView"; property int spotId: 21; property int tappingSortingLayer: 62 }
        }
        Item {
            id: spot22
            objectName: "spot_22"
            x: -960; y: 5; z: 5
            View { type: "ItemSpotView"; property int spotId: 22; property int tappingSortingLayer: 5 }
        }
        Item {
            id: spot23
            objectName: "spot_23"
            x: -985; y: 112.5; z: 112
            View { type: "ItemSpotView"; property int spotId: 23; property int tappingSortingLayer: 112 }
        }
        Item {
            id: spot24
            objectName: "spot_24"
            x: -830; y: -10; z: -10
            View { type: "ItemSpotView"; property int spotId: 24; property int tappingSortingLayer: -10 }
        }
        Item {
            x: 1760; y: 1180; z: 1180
            Picture { source: "BaseWorldSprites/Buildings/game_1.png"; x: -203; y: -264; width: 419; height: 372 }
        }
        Item {
            x: 970; y: 1195; z: 1195
            Picture { source: "BaseWorldSprites/Buildings/trade_1.png"; x: -108; y: -201; width: 224; height: 270 }
        }
        Item {
            x: 1300; y: 1290; z: 1290
            Picture { source: "BaseWorldSprites/Buildings/trade_2.png"; x: -108; y: -201; width: 224; height: 270 }
        }
        Item {
            x: 3090; y: 525; z: 525
            Picture { source: "BaseWorldSprites/Buildings/game_2.png"; x: -203; y: -264; width: 419; height: 372 }
        }
        Item {
            x: 2250; y: 515; z: 515
            Picture { source: "BaseWorldSprites/Buildings/game_3.png"; x: -203; y: -264; width: 419; height: 372 }
        }
        Item {
            x: 2470; y: 715; z: 715
            Picture { source: "BaseWorldSprites/Buildings/trade_3.png"; x: -108; y: -201; width: 224; height: 270 }
        }
        Item {
            id: spot2011
            objectName: "spot_2011"
            x: 320; y: -580; z: -580
            View { type: "ItemSpotView"; property int spotId: 2011; property int tappingSortingLayer: -580 }
        }
        Item {
            id: spot2012
            objectName: "spot_2012"
            x: 700; y: -400; z: -400
            View { type: "ItemSpotView"; property int spotId: 2012; property int tappingSortingLayer: -400 }
        }
        Item {
            id: spot2013
            objectName: "spot_2013"
            x: 140; y: -480; z: -480
            View { type: "ItemSpotView"; property int spotId: 2013; property int tappingSortingLayer: -480 }
        }
        Item {
            id: spot2014
            objectName: "spot_2014"
            x: 430; y: -405; z: -405
            View { type: "ItemSpotView"; property int spotId: 2014; property int tappingSortingLayer: -405 }
        }
        Item {
            x: 1150; y: -5; z: -5
            Picture { source: "BaseWorldSprites/Buildings/game_4.png"; x: -203; y: -264; width: 419; height: 372 }
        }
        Item {
            x: 1720; y: 180; z: 180
            Picture { source: "BaseWorldSprites/Buildings/game_5.png"; x: -203; y: -264; width: 419; height: 372 }
        }
        Item {
            x: 1370; y: 145; z: 145
            Picture { source: "BaseWorldSprites/Buildings/trade_4.png"; x: -108; y: -201; width: 224; height: 270 }
        }
        Item {
            id: spot3011
            objectName: "spot_3011"
            x: -1630; y: -435; z: -435
            View { type: "ItemSpotView"; property int spotId: 3011; property int tappingSortingLayer: -435 }
        }
        Item {
            id: spot3012
            objectName: "spot_3012"
            x: -1290; y: -285; z: -285
            View { type: "ItemSpotView"; property int spotId: 3012; property int tappingSortingLayer: -285 }
        }
        Item {
            id: spot3013
            objectName: "spot_3013"
            x: -1740; y: -320; z: -320
            View { type: "ItemSpotView"; property int spotId: 3013; property int tappingSortingLayer: -320 }
        }
        Item {
            id: spot3014
            objectName: "spot_3014"
            x: -1500; y: -230; z: -230
            View { type: "ItemSpotView"; property int spotId: 3014; property int tappingSortingLayer: -230 }
        }
        Item {
            id: parked0
            objectName: "parkedCar0"
            x: -390; y: -245; z: -245
            Picture { id: parkedCar0; source: "BaseWorldSprites/Vehicles/w_vehicle_carblue_back.png"; x: -84; y: -84; width: 168; height: 132 }
            View { type: "CarRandomizer"; property string carDirection: "Up"; property Item carRenderer: parkedCar0; property Item carBody: parkedCar0 }
        }
        Item {
            id: parked1
            objectName: "parkedCar1"
            x: -300; y: -200; z: -200
            Picture { id: parkedCar1; source: "BaseWorldSprites/Vehicles/w_vehicle_carblue_back.png"; x: -84; y: -84; width: 168; height: 132 }
            View { type: "CarRandomizer"; property string carDirection: "Up"; property Item carRenderer: parkedCar1; property Item carBody: parkedCar1 }
        }
        Item {
            id: parked2
            objectName: "parkedCar2"
            x: -210; y: -155; z: -155
            Picture { id: parkedCar2; source: "BaseWorldSprites/Vehicles/w_vehicle_carblue_back.png"; x: -84; y: -84; width: 168; height: 132 }
            View { type: "CarRandomizer"; property string carDirection: "Up"; property Item carRenderer: parkedCar2; property Item carBody: parkedCar2 }
        }
        Item {
            id: deliveryTruck
            View { type: "DeliveryTruck"; property Item truck: truck; property Item animator: truckAnimator }
        }
        Item {
            id: truck
            objectName: "deliveryTruckBody"
            visible: false
            x: 1737.5; y: 418.8
            DrawnByY {}
            Item {
                id: truckBody
                Picture { id: truckDown; opacity: 1; source: "BaseWorldSprites/Delivery/truck_front.png"; x: -95; y: -120; width: 198; height: 172 }
                Picture { id: truckRight; opacity: 0; source: "BaseWorldSprites/Delivery/truck_right.png"; x: -103; y: -120; width: 198; height: 172 }
            }
            StateAnimator {
                id: truckAnimator
                Clip {
                    name: "Drive"
                    Track { target: truck; property: "x"; times: [0, 2.76, 3.2, 5.4, 5.73, 6.07, 8]; values: [1737.5, 667.5, 480, 480, 367.5, 225, 1037.5]; ease: "InOutSine" }
                    Track { target: truck; property: "y"; times: [0, 2.76, 3.2, 5.4, 5.73, 6.07, 8]; values: [418.8, 953.7, 1000, 1000, 1103.7, 1175, 1581.2]; ease: "InOutSine" }
                    Track { target: truckBody; property: "rotation"; times: [3.1, 3.35, 3.6, 3.8]; values: [0, -2.5, 1, 0]; ease: "Linear" }
                    Track { target: truckBody; property: "y"; times: [4.1, 4.2, 4.4]; values: [0, -8, 0]; ease: "OutQuad" }
                    Track { target: truckDown; property: "opacity"; times: [0, 6.07, 6.08]; values: [1, 1, 0]; ease: "Linear" }
                    Track { target: truckRight; property: "opacity"; times: [0, 6.07, 6.08]; values: [0, 0, 1]; ease: "Linear" }
                    Cue { time: 2.6; event: "TruckStopping" }
                    Cue { time: 3.6; event: "TruckHonking" }
                    Cue { time: 4.2; event: "BoxDelivered" }
                    Cue { time: 8; event: "TruckExited" }
                }
            }
        }
        Item {
            id: parcel
            objectName: "deliveryBox"
            x: 580; y: 910; z: 910
            View { type: "DeliveryBox"; property Item animator: boxAnimator; property Item collider: boxCollider }
            Collider { id: boxCollider; x: -60; y: -110; width: 120; height: 130; physicsLayer: 1 }
            Item {
                id: parcelBody
                opacity: 0
                Picture { id: parcelGlow; source: "Effects/rays"; x: -170; y: -240; width: 340; height: 340; opacity: 0 }
                Picture { source: "BaseWorldSprites/Delivery/box.png"; x: -48; y: -62; width: 104; height: 90 }
                Picture { id: parcelLid; source: "BaseWorldSprites/Delivery/box_lid.png"; x: -54; y: -81; width: 108; height: 74 }
                Badge { id: parcelCount; objectName: "count"; x: 34; y: -128; color: Theme.daub; text: String(boxAnimator.parameters.boxState); visible: boxAnimator.parameters.boxState > 1 }
            }
            StateAnimator {
                id: boxAnimator
                parameters: ({ boxState: 0, isVisible: false })
                Clip { name: "Hidden" }
                Clip {
                    name: "Appear"; from: ["Hidden", "Gone"]; when: boxAnimator.parameters.isVisible; next: "Closed"
                    Track { target: parcelBody; property: "opacity"; times: [0, 0.08]; values: [0, 1]; ease: "Linear" }
                    Track { target: parcelBody; property: "y"; times: [0, 0.3, 0.42, 0.52]; values: [-140, 0, -18, 0]; ease: "InQuad" }
                    Track { target: parcelBody; property: "scale"; times: [0, 0.3, 0.42, 0.6]; values: [0.7, 1.1, 0.96, 1]; ease: "OutQuad" }
                    Track { target: parcelLid; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: parcelLid; property: "y"; times: [0]; values: [0]; ease: "Linear" }
                    Track { target: parcelLid; property: "rotation"; times: [0]; values: [0]; ease: "Linear" }
                    Track { target: parcelGlow; property: "opacity"; times: [0]; values: [0]; ease: "Linear" }
                }
                Clip {
                    name: "Closed"; loops: true; length: 2.4
                    Track { target: parcelBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: parcelLid; property: "y"; times: [0, 0.3, 0.6, 2.4]; values: [0, -9, 0, 0]; ease: "OutQuad" }
                    Track { target: parcelBody; property: "rotation"; times: [0, 0.15, 0.3, 0.45, 2.4]; values: [0, -3, 3, 0, 0]; ease: "Linear" }
                }
                Clip {
                    name: "Open"; trigger: "open"; next: "Opened"
                    Track { target: parcelBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: parcelBody; property: "scale"; times: [0, 0.15, 0.3]; values: [1, 1.18, 1]; ease: "OutQuad" }
                    Track { target: parcelLid; property: "y"; times: [0, 0.12, 0.7]; values: [0, -70, -260]; ease: "OutQuad" }
                    Track { target: parcelLid; property: "rotation"; times: [0, 0.7]; values: [0, -35]; ease: "Linear" }
                    Track { target: parcelLid; property: "opacity"; times: [0, 0.35, 0.7]; values: [1, 1, 0]; ease: "Linear" }
                    Track { target: parcelGlow; property: "opacity"; times: [0, 0.1, 0.3]; values: [0, 1, 0.85]; ease: "Linear" }
                    Track { target: parcelGlow; property: "scale"; times: [0, 0.3]; values: [0.3, 1.2]; ease: "OutBack" }
                }
                Clip {
                    name: "Opened"; loops: true; length: 1.6
                    Track { target: parcelBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: parcelLid; property: "opacity"; times: [0]; values: [0]; ease: "Linear" }
                    Track { target: parcelGlow; property: "opacity"; times: [0, 0.8, 1.6]; values: [0.85, 0.55, 0.85]; ease: "Linear" }
                    Track { target: parcelGlow; property: "rotation"; times: [0, 1.6]; values: [0, 36]; ease: "Linear" }
                }
                Clip {
                    name: "Gone"; from: ["Appear", "Closed", "Open", "Opened"]; when: !boxAnimator.parameters.isVisible; next: "Hidden"
                    Track { target: parcelBody; property: "scale"; times: [0, 0.12, 0.35]; values: [1, 1.12, 0]; ease: "InBack" }
                    Track { target: parcelBody; property: "opacity"; times: [0, 0.25, 0.35]; values: [1, 1, 0]; ease: "Linear" }
                }
            }
        }
        Item {
            id: vaultDrop
            objectName: "vault"
            visible: false
            x: 335; y: 1022.5; z: 1023
            View { type: "DeliveryVault"; property Item vault: vaultDrop; property Item animator: vaultAnimator }
            Picture { id: vaultShadow; source: "Effects/halo"; x: -80; y: -30; width: 160; height: 60; opacity: 0.35 }
            Item {
                id: vaultBody
                scale: 1.35
                Picture { id: vaultGlow; source: "Effects/rays"; x: -170; y: -290; width: 340; height: 340; opacity: 0 }
                Picture { source: "ClubItemSprites/Delivery/c_delivery_safe.png"; x: -54; y: -99; width: 112; height: 128 }
            }
            Item {
                id: vaultDust
                opacity: 0
                Picture { source: "BaseWorldSprites/Clouds/cloud_1"; x: -100; y: -40; width: 60; height: 60 }
                Picture { source: "BaseWorldSprites/Clouds/cloud_1"; x: 28; y: -33; width: 54; height: 54 }
                Picture { source: "BaseWorldSprites/Clouds/cloud_1"; x: -42; y: -18; width: 44; height: 44 }
            }
            StateAnimator {
                id: vaultAnimator
                parameters: ({ safeState: 1, isVisible: false })
                Clip { name: "Hidden" }
                Clip {
                    name: "Drop"; from: ["Hidden", "Vanish"]; when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 0; next: "Standing"
                    Track { target: vaultBody; property: "y"; times: [0, 0.9]; values: [-1100, 0]; ease: "InQuad" }
                    Track { target: vaultBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: vaultBody; property: "scale"; times: [0, 0.9, 1, 1.12, 1.26]; values: [1.35, 1.35, 1.57, 1.27, 1.35]; ease: "OutQuad" }
                    Track { target: vaultBody; property: "rotation"; times: [0]; values: [0]; ease: "Linear" }
                    Track { target: vaultGlow; property: "opacity"; times: [0]; values: [0]; ease: "Linear" }
                    Track { target: vaultShadow; property: "scale"; times: [0, 0.9]; values: [0.2, 1]; ease: "InQuad" }
                    Track { target: vaultDust; property: "opacity"; times: [0.9, 0.98, 1.6]; values: [0, 1, 0]; ease: "Linear" }
                    Track { target: vaultDust; property: "scale"; times: [0.9, 1.6]; values: [0.6, 1.6]; ease: "OutQuad" }
                    Cue { time: 1; event: "VaultDelivered" }
                }
                Clip {
                    name: "Standing"; from: ["Hidden", "Drop", "Vanish"]; loops: true; length: 3; when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 1
                    Track { target: vaultBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: vaultBody; property: "scale"; times: [0, 0.2, 0.4, 3]; values: [1.35, 1.42, 1.35, 1.35]; ease: "OutQuad" }
                }
                Clip {
                    name: "Open"; when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 2; from: ["Hidden", "Drop", "Standing"]; next: "Opened"
                    Track { target: vaultBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: vaultBody; property: "rotation"; times: [0, 0.08, 0.16, 0.24, 0.32, 0.4]; values: [0, -5, 5, -4, 3, 0]; ease: "Linear" }
                    Track { target: vaultBody; property: "scale"; times: [0.4, 0.55, 0.75]; values: [1.35, 1.62, 1.46]; ease: "OutBack" }
                    Track { target: vaultGlow; property: "opacity"; times: [0.4, 0.55]; values: [0, 1]; ease: "Linear" }
                    Track { target: vaultGlow; property: "scale"; times: [0.4, 0.8]; values: [0.2, 1.1]; ease: "OutBack" }
                }
                Clip {
                    name: "Opened"; loops: true; length: 4
                    Track { target: vaultBody; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: vaultBody; property: "scale"; times: [0]; values: [1.46]; ease: "Linear" }
                    Track { target: vaultGlow; property: "opacity"; times: [0]; values: [1]; ease: "Linear" }
                    Track { target: vaultGlow; property: "rotation"; times: [0, 4]; values: [0, 90]; ease: "Linear" }
                }
                Clip {
                    name: "Vanish"; from: ["Drop", "Standing", "Open", "Opened"]; when: !vaultAnimator.parameters.isVisible
                    Track { target: vaultBody; property: "scale"; times: [0, 0.12, 0.4]; values: [1.46, 1.62, 0]; ease: "InBack" }
                    Track { target: vaultGlow; property: "opacity"; times: [0, 0.3]; values: [1, 0]; ease: "Linear" }
                    Track { target: vaultShadow; property: "scale"; times: [0, 0.4]; values: [1, 0]; ease: "Linear" }
                    Cue { time: 0.45; event: "VaultDisappeared" }
                }
            }
        }
        Item { View { type: "RandomAnimationVehicles"; property var carRandomizers: [parked0, parked1, parked2] } }
        Mover {
            id: car0
            objectName: "car0"
            points: [Qt.point(-1862.5, -1168.8), Qt.point(3637.5, 1581.2)]
            speed: 260; backAndForth: false; pause: 4
            Picture { visible: car0.leg === 0; source: "BaseWorldSprites/Vehicles/w_vehicle_cartaxi_right.png"; x: -84; y: -84; width: 168; height: 132 }
        }
        Mover {
            id: car1
            objectName: "car1"
            points: [Qt.point(3712.5, 1543.8), Qt.point(-1787.5, -1206.2)]
            speed: 260; backAndForth: false; pause: 7
            Picture { visible: car1.leg === 0; source: "BaseWorldSprites/Vehicles/w_vehicle_cargreen_left.png"; x: -84; y: -84; width: 168; height: 132 }
        }
        Mover {
            id: car2
            objectName: "car2"
            points: [Qt.point(3887.5, -656.2), Qt.point(225, 1175), Qt.point(2237.5, 2181.2)]
            speed: 260; backAndForth: false; pause: 10
            Picture { visible: car2.leg === 0; source: "BaseWorldSprites/Vehicles/w_vehicle_carturbo_front.png"; x: -84; y: -84; width: 168; height: 132 }
            Picture { visible: car2.leg === 1; source: "BaseWorldSprites/Vehicles/w_vehicle_carturbo_right.png"; x: -84; y: -84; width: 168; height: 132 }
        }
        Mover {
            id: car3
            objectName: "car3"
            points: [Qt.point(2312.5, 2143.8), Qt.point(375, 1175), Qt.point(3962.5, -618.8)]
            speed: 260; backAndForth: false; pause: 13
            Picture { visible: car3.leg === 0; source: "BaseWorldSprites/Vehicles/w_vehicle_carwhite_left.png"; x: -84; y: -84; width: 168; height: 132 }
            Picture { visible: car3.leg === 1; source: "BaseWorldSprites/Vehicles/w_vehicle_carwhite_back.png"; x: -84; y: -84; width: 168; height: 132 }
        }
        Mover {
            id: boat0
            objectName: "boat0"
            points: [Qt.point(-2800, 400), Qt.point(-700, 1550), Qt.point(950, 2225)]; speed: 45; pause: 2; mirrored: heading < 0
            Picture { source: "BaseWorldSprites/Vehicles/boat_red.png"; x: -92; y: -186; width: 184; height: 212 }
        }
        Mover {
            id: boat1
            objectName: "boat1"
            points: [Qt.point(-400, 2200), Qt.point(-1650, 1525), Qt.point(-2700, 1050)]; speed: 45; pause: 3; mirrored: heading < 0
            Picture { source: "BaseWorldSprites/Vehicles/boat_gold.png"; x: -92; y: -186; width: 184; height: 212 }
        }
        Mover {
            id: boat2
            objectName: "boat2"
            points: [Qt.point(-425, 1512.5), Qt.point(-450, 1825), Qt.point(-1150, 1575)]; speed: 45; pause: 4; mirrored: heading < 0
            Picture { source: "BaseWorldSprites/Vehicles/tug.png"; x: -92; y: -135; width: 184; height: 161 }
        }
        Mover {
            id: walker0
            objectName: "walker0"
            points: [Qt.point(-1780, 290), Qt.point(40, 1200)]; speed: 55; pause: 1; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_0_0.png", "BaseWorldSprites/People/walker_0_1.png"][walker0.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
        Mover {
            id: walker1
            objectName: "walker1"
            points: [Qt.point(-140, 1110), Qt.point(-630, 1355)]; speed: 55; pause: 2; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_1_0.png", "BaseWorldSprites/People/walker_1_1.png"][walker1.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
        Mover {
            id: walker2
            objectName: "walker2"
            points: [Qt.point(100, 1175), Qt.point(1400, 525), Qt.point(-425, -387.5)]; speed: 55; pause: 3; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_2_0.png", "BaseWorldSprites/People/walker_2_1.png"][walker2.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
        Mover {
            id: walker3
            objectName: "walker3"
            points: [Qt.point(-487.5, -393.8), Qt.point(-1817.5, 271.3)]; speed: 55; pause: 1; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_3_0.png", "BaseWorldSprites/People/walker_3_1.png"][walker3.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
        Mover {
            id: walker4
            objectName: "walker4"
            points: [Qt.point(1575, 637.5), Qt.point(500, 1175), Qt.point(1675, 1762.5)]; speed: 55; pause: 2; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_4_0.png", "BaseWorldSprites/People/walker_4_1.png"][walker4.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
        Mover {
            id: walker5
            objectName: "walker5"
            points: [Qt.point(-1025, -887.5), Qt.point(1525, 387.5)]; speed: 55; pause: 3; mirrored: heading < 0
            Picture { source: ["BaseWorldSprites/People/walker_5_0.png", "BaseWorldSprites/People/walker_5_1.png"][walker5.step % 2]; x: -30; y: -98; width: 60; height: 108 }
        }
    }

    Item {
        id: clouds
        z: 3
        Shaded { material: "Materials/TownClouds" }
        View { type: "TownCloudsManager"; property real fadeTime: 2.5; property Item cloudsRenderer: clouds }
        Item {
            id: clouds0
            objectName: "clouds0"
            property int maskArea: 0
            Item {
                x: 1350; y: 905; z: 905
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 1110; y: 1025; z: 1025
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 1590; y: 1025; z: 1025
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 870; y: 1145; z: 1145
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 1830; y: 1145; z: 1145
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 1350; y: 1145; z: 1145
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 1110; y: 1265; z: 1265
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 1590; y: 1265; z: 1265
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 1350; y: 1385; z: 1385
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
        }
        Item {
            id: clouds1
            objectName: "clouds1"
            property int maskArea: 1
            Item {
                x: 2650; y: 255; z: 255
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 2410; y: 375; z: 375
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 2890; y: 375; z: 375
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 2170; y: 495; z: 495
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 3130; y: 495; z: 495
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 2650; y: 495; z: 495
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 2410; y: 615; z: 615
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 2890; y: 615; z: 615
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 2650; y: 735; z: 735
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
        }
        Item {
            id: clouds2
            objectName: "clouds2"
            property int maskArea: 2
            Item {
                x: 550; y: -795; z: -795
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 310; y: -675; z: -675
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 790; y: -675; z: -675
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 70; y: -555; z: -555
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 1030; y: -555; z: -555
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 550; y: -555; z: -555
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 310; y: -435; z: -435
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 790; y: -435; z: -435
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 550; y: -315; z: -315
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
        }
        Item {
            id: clouds3
            objectName: "clouds3"
            property int maskArea: 3
            Item {
                x: 1600; y: -270; z: -270
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 1360; y: -150; z: -150
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 1840; y: -150; z: -150
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 1120; y: -30; z: -30
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 2080; y: -30; z: -30
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: 1600; y: -30; z: -30
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: 1360; y: 90; z: 90
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: 1840; y: 90; z: 90
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: 1600; y: 210; z: 210
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
        }
        Item {
            id: clouds4
            objectName: "clouds4"
            property int maskArea: 4
            Item {
                x: -1400; y: -670; z: -670
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: -1640; y: -550; z: -550
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: -1160; y: -550; z: -550
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: -1880; y: -430; z: -430
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: -920; y: -430; z: -430
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
            Item {
                x: -1400; y: -430; z: -430
                Picture { source: "BaseWorldSprites/Clouds/cloud_1.png"; x: -302; y: -165; width: 612; height: 315 }
            }
            Item {
                x: -1640; y: -310; z: -310
                Picture { source: "BaseWorldSprites/Clouds/cloud_2.png"; x: -310; y: -158; width: 635; height: 308 }
            }
            Item {
                x: -1160; y: -310; z: -310
                Picture { source: "BaseWorldSprites/Clouds/cloud_3.png"; x: -316; y: -166; width: 639; height: 316 }
            }
            Item {
                x: -1400; y: -190; z: -190
                Picture { source: "BaseWorldSprites/Clouds/cloud_0.png"; x: -312; y: -171; width: 635; height: 321 }
            }
        }
    }

    Item {
        id: signs
        z: 2.5
        Item { id: gameSpot1; objectName: "gameSpot1"; x: 1760; y: 916; View { type: "TownMapGameNodeSpotView"; property int nodeId: 1 } }
        Item { id: tradeSpot1; objectName: "tradeSpot1"; x: 970; y: 994; View { type: "TownMapTradeNodeSpotView"; property int nodeId: 1 } }
        Item { id: tradeSpot2; objectName: "tradeSpot2"; x: 1300; y: 1089; View { type: "TownMapTradeNodeSpotView"; property int nodeId: 2 } }
        Item { id: gameSpot2; objectName: "gameSpot2"; x: 3090; y: 261; View { type: "TownMapGameNodeSpotView"; property int nodeId: 2 } }
        Item { id: gameSpot3; objectName: "gameSpot3"; x: 2250; y: 251; View { type: "TownMapGameNodeSpotView"; property int nodeId: 3 } }
        Item { id: tradeSpot3; objectName: "tradeSpot3"; x: 2470; y: 514; View { type: "TownMapTradeNodeSpotView"; property int nodeId: 3 } }
        Item { id: gameSpot4; objectName: "gameSpot4"; x: 1150; y: -269; View { type: "TownMapGameNodeSpotView"; property int nodeId: 4 } }
        Item { id: gameSpot5; objectName: "gameSpot5"; x: 1720; y: -84; View { type: "TownMapGameNodeSpotView"; property int nodeId: 5 } }
        Item { id: tradeSpot4; objectName: "tradeSpot4"; x: 1370; y: -56; View { type: "TownMapTradeNodeSpotView"; property int nodeId: 4 } }
    }

    Item {
        id: locks
        z: 4
        SectionBox { id: box12; objectName: "box_Entrance"; x: 400; y: 840 }
        SectionLock { id: lock12; objectName: "lock_Entrance"; x: 400; y: 716.4 }
        SectionBox { id: box9; objectName: "box_BingoHall"; x: 0; y: 640 }
        SectionLock { id: lock9; objectName: "lock_BingoHall"; x: 0; y: 516.4 }
        SectionBox { id: box10; objectName: "box_Lounge"; x: -400; y: 840 }
        SectionLock { id: lock10; objectName: "lock_Lounge"; x: -400; y: 716.4 }
        SectionBox { id: box8; objectName: "box_Cafeteria"; x: -800; y: 640 }
        SectionLock { id: lock8; objectName: "lock_Cafeteria"; x: -800; y: 516.4 }
        SectionBox { id: box13; objectName: "box_Yard"; x: 0; y: 1040 }
        SectionLock { id: lock13; objectName: "lock_Yard"; x: 0; y: 916.4 }
        SectionBox { id: box4; objectName: "box_Trophy"; x: -400; y: 440 }
        SectionLock { id: lock4; objectName: "lock_Trophy"; x: -400; y: 316.4 }
        SectionBox { id: box6; objectName: "box_Leisure"; x: 800; y: 640 }
        SectionLock { id: lock6; objectName: "lock_Leisure"; x: 800; y: 516.4 }
        SectionBox { id: box11; objectName: "box_Terrace"; x: -840; y: 1060 }
        SectionLock { id: lock11; objectName: "lock_Terrace"; x: -840; y: 936.4 }
        SectionBox { id: box5; objectName: "box_Party"; x: 400; y: 440 }
        SectionLock { id: lock5; objectName: "lock_Party"; x: 400; y: 316.4 }
        SectionBox { id: box7; objectName: "box_VictoryGarden"; x: -1275; y: 377.5 }
        SectionLock { id: lock7; objectName: "lock_VictoryGarden"; x: -1275; y: 253.9 }
        SectionBox { id: box14; objectName: "box_Parking"; x: -380; y: -70 }
        SectionLock { id: lock14; objectName: "lock_Parking"; x: -380; y: -193.6 }
        SectionBox { id: box3; objectName: "box_Casino"; x: 0; y: 240 }
        SectionLock { id: lock3; objectName: "lock_Casino"; x: 0; y: 116.4 }
        SectionBox { id: box2; objectName: "box_Cottage"; x: -875; y: 177.5 }
        SectionLock { id: lock2; objectName: "lock_Cottage"; x: -875; y: 53.9 }
        SectionLock { id: lock101; objectName: "lock_Market"; x: 1350; y: 1141.4 }
        SectionLock { id: lock200; objectName: "lock_Plaza"; x: 2650; y: 491.4 }
        SectionLock { id: lock201; objectName: "lock_Mansion"; x: 550; y: -558.6 }
        SectionLock { id: lock300; objectName: "lock_MainStreet"; x: 1600; y: -33.6 }
        SectionLock { id: lock301; objectName: "lock_PetHotel"; x: -1400; y: -433.6 }
    }

    Item { id: rewardBubbles; z: 4 }
    Item { id: utilityBubbles; z: 4 }
}
