import Plumtide.Kit

CellBurst { source: "Cards/dauber"; count: 8; size: Qt.point(0.1, 0.22) }
