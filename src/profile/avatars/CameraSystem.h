#pragma once

#include "framework/core/Namespaces.h"
#include "platform/assets/Sprite.h"
#include "platform/container/Inject.h"
#include "platform/core/Callback.h"
#include "platform/outside/Media.h"

namespace CV::Framework::Avatars {

class ICameraSystem {
 public:
  virtual ~ICameraSystem() = default;
  /// `onSuccess` also runs, with no sprite, if no picture was taken; `onFail` only if the camera breaks down.
  virtual void ShowCamera(Callback<void(Sprite)> onSuccess, Action onFail) = 0;
};

/// Takes one picture with the front camera, and turns it upright.
class CameraSystem final : public Object, public ICameraSystem {
 public:
  DESCRIBE_BASES(CameraSystem, ICameraSystem)

  void ShowCamera(Callback<void(Sprite)> onSuccess, Action onFail) override { Capture(onSuccess, onFail); }

 private:
  Task<> Capture(Callback<void(Sprite)> onSuccess, Action onFail);

  Inject<ICamera> _camera;
};

class IShareMediator {
 public:
  virtual ~IShareMediator() = default;
  virtual void Share(const ShareData& data) = 0;
};

/// Opens the system's share sheet.
class ShareMediator final : public Object, public IShareMediator {
 public:
  DESCRIBE_BASES(ShareMediator, IShareMediator)

  void Share(const ShareData& data) override { _shareSheet->Share(data); }

 private:
  Inject<IShareSheet> _shareSheet;
};

}  // namespace CV::Framework::Avatars
