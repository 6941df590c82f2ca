import Plumtide.Kit

CellBurst { source: "Cards/dauber"; count: 8; size: Qt.point(0.14, 0.26); speed: Qt.point(4, 6.5) }
