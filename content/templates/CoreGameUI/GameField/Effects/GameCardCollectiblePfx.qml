import Plumtide.Kit

CellBurst { count: 16; speed: Qt.point(3, 6); size: Qt.point(0.3, 0.55) }
