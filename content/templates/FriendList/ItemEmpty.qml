import Plumtide.Kit

// The room below the last user of a list.
Item {
    width: parent ? parent.width : 1160
    height: 24
}
