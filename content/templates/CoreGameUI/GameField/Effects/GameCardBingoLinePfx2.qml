import Plumtide.Kit

CellBurst { source: "Icons/heart"; count: 24; spread: 500; speed: Qt.point(1, 3) }
