import QtQuick

// Stands for the content that must be on the device before the game goes on. All of it ships with the game.
Item {}
