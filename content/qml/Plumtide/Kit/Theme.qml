pragma Singleton
import QtQuick

// The game's colours and type. Templates name no colour of their own.
QtObject {
    readonly property color ink: "#3A1846"
    readonly property color plum: "#6B35A0"
    readonly property color night: "#47206B"
    readonly property color dusk: "#A2418F"
    readonly property color sunset: "#FF9A76"
    readonly property color cream: "#FFF8EA"
    readonly property color creamBed: "#E9CFA6"
    readonly property color white: "#FFFFFF"
    readonly property color go: "#58C24B"
    readonly property color action: "#2F9BEF"
    readonly property color daub: "#E8348A"
    readonly property color gold: "#FFC933"
    readonly property color danger: "#F0484E"
    readonly property color disabled: "#A493B0"
    readonly property color sea: "#1FA6A0"
    readonly property color deepSea: "#12606F"
    readonly property color silver: "#AEB9D6"
    readonly property color diamond: "#5FD4E8"
    // B, I, N, G and O.
    readonly property var columns: ["#2F9BEF", "#F0484E", "#9B59E8", "#3DB54A", "#FF9F1C"]

    readonly property string font: "Quicksand"
    readonly property string logoFont: "Lobster Two"
    readonly property real outline: 5
    readonly property real tapSize: 88
}
