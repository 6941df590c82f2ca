import Plumtide.Kit

Item {
    View { type: "Audio::Channel" }
}
