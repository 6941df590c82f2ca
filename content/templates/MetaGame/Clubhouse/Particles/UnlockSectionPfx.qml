import Plumtide.Kit

// Sparkles that rise from the shape of a room's picture as it lights up, over the furniture and under the screens.
Item {
    objectName: "unlockSparkles"

    Sorted { layer: "Default" }
    View { type: "SpriteParticleEmitterEffect"; property var particleSystems: [sparkles]; property real duration: 1.2 }

    Particles {
        id: sparkles
        source: "Effects/sparkle"; autoPlay: true; rate: 90
        lifetime: Qt.point(0.6, 1.1); speed: Qt.point(0.4, 1.2); direction: Qt.point(60, 120); drag: 1
        size: Qt.point(0.15, 0.35); spin: Qt.point(-180, 180); fadeOut: 0.5
    }
}
