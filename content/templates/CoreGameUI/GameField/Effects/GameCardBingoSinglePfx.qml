import Plumtide.Kit

CellBurst { source: "Icons/star"; count: 10; size: Qt.point(0.25, 0.45) }
