import Plumtide.Kit

CellBurst { count: 30; spread: 500; speed: Qt.point(1, 3); size: Qt.point(0.3, 0.6) }
