import Plumtide.Kit

ScreenCanvas {
    View { type: "SsoInfoServiceTest" }

    SlabButton { id: button; objectName: "getSsoInfo"; x: 24; y: 24; width: 420; text: "GET SSO INFO" }
}
