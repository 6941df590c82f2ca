import Plumtide.Kit

CellBurst { source: "Icons/star"; count: 24; spread: 500; speed: Qt.point(1, 3) }
