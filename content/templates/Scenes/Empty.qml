import QtQuick

// A scene of nothing but the bindings that it is given.
Item {}
