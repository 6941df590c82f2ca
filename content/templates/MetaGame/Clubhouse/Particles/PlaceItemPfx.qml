import Plumtide.Kit

// A short puff of sparkles from the shape of an item just placed, over the map and under the screens.
Item {
    objectName: "placeSparkles"

    Sorted { layer: "Default" }
    View { type: "SpriteParticleEmitterEffect"; property var particleSystems: [sparkles]; property real duration: 0.4 }

    Particles {
        id: sparkles
        source: "Effects/sparkle"; autoPlay: true; rate: 40
        lifetime: Qt.point(0.6, 1.1); speed: Qt.point(0.4, 1); direction: Qt.point(60, 120); gravity: -0.6
        size: Qt.point(0.18, 0.35); spin: Qt.point(-140, 140); fadeOut: 0.5
    }
}
