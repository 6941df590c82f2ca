import Plumtide.Kit

ScreenCanvas {
    objectName: "clubhouse"

    View { type: "ClubhouseInstaller" }

    // TODO(clubhouse): the world, in place of this picture
    TitleArt {}
}
